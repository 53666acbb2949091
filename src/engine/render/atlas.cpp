/*
 * Turns sprites and glyphs into texels once, packs them into shared texture pages and answers
 * later requests from maps. Both kinds pass through Store, which tries each page, adds pages up to
 * a limit, and then empties them all. Emptying ends the life of every patch handed out before, so
 * the callback runs first. A deque holds the pages, so that pointers to their textures survive
 * when one is added.
 */
#include "engine/render/atlas.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

#include "engine/math/numbers.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/assets.h"

namespace {

constexpr int kPageSide = 2048;
constexpr int kMostPages = 6;
constexpr int kWhiteSide = 4;

// A sprite is rasterised at powers of √2 of its own size, so that it is never shown much smaller than it was made.
constexpr float kStepsPerDoubling = 2;
constexpr float kStepTolerance = 0.1f;
constexpr float kLargestScale = 4;
constexpr float kLongestSide = 1400;
constexpr float kShortestSide = 6;

// Scale 1 gives step 0. Scale 1.03 gives about -0.01 before rounding up, so also step 0, slightly
// enlarged when shown, while 1.1 gives step 1, which is √2. Rounding up can take the longest side
// from 1400 to about 1910 texels, which still fits a page; mind this when raising the limit.
int SizeStep(Vec2 size, float scale) {
    const float side = std::max(size.x, size.y);
    const float wanted = Clamp(std::min(scale, kLargestScale), kShortestSide / side, kLongestSide / side);
    return CeilToInt(std::log2(wanted) * kStepsPerDoubling - kStepTolerance);
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface LoadSvg(const std::string& file, Pixels size) {
    const std::string svg = Assets::Text(file);
    // The stream reads the string in place, so the string must live until the stream is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), Count(svg));
    Surface surface(IMG_LoadSizedSVG_RW(stream, size.x, size.y), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) throw std::runtime_error(fmt::format("{}: {}", file, IMG_GetError()));
    return surface;
}

}  // namespace

Atlas::Page::Page() : texture(Pixels(kPageSide)) {
    const std::vector<Texel> white(kWhiteSide * kWhiteSide, {255, 255, 255, 255});
    texture.Write({0, 0}, Pixels(kWhiteSide), white.data());
    Empty();
}

void Atlas::Page::Empty() {
    // Counts the white block as used, so it survives each emptying and need not be written again.
    shelves = {{.top = 0, .height = kWhiteSide, .used = kWhiteSide}};
}

std::optional<Pixels> Atlas::Page::Reserve(Pixels size) {
    for (Shelf& shelf : shelves) {
        // A picture 20 high accepts shelves from 20 to 38, so low pictures do not waste high
        // shelves. Otherwise a new shelf opens under the last one.
        const bool snug = size.y <= shelf.height && shelf.height <= size.y * 3 / 2 + 8;
        if (snug && shelf.used + size.x <= kPageSide)
            return Pixels(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
    }
    const int top = shelves.back().top + shelves.back().height;
    if (top + size.y > kPageSide || size.x > kPageSide) return {};
    shelves.push_back({top, size.y, size.x});
    return Pixels(0, top);
}

Patch Atlas::White(const Texture* preferredPage) {
    if (pages.empty()) pages.emplace_back();
    const Texture* texture = &pages.front().texture;
    for (const Page& page : pages)
        if (&page.texture == preferredPage) texture = preferredPage;
    // Points at the middle of the white block with no extent, so smooth sampling reads nothing but
    // white.
    return {texture, Vec2(kWhiteSide / 2.0f / kPageSide), Vec2(0)};
}

Patch Atlas::Of(Sprite sprite, float scale) {
    const int step = SizeStep(sprite.Size(), scale);
    // The step fills the low eight bits, where -3 becomes 253 and cannot spill into the sprite's
    // id.
    const std::uint64_t key = static_cast<std::uint64_t>(sprite.Id()) << 8 | static_cast<std::uint8_t>(step);
    if (const auto known = sprites.find(key); known != sprites.end()) return known->second;

    sprites[key] = White(nullptr);  // stays if the file is broken, which is then reported once and not at every frame
    const Patch patch = Rasterise(key, sprite, std::exp2(step / kStepsPerDoubling));
    // The key is looked up afresh, since Store may have cleared the map in the meantime.
    return sprites[key] = patch;
}

Patch Atlas::Rasterise(std::uint64_t key, Sprite sprite, float scale) {
    const Vec2 own = sprite.Size();
    const Pixels asked = glm::max(Pixels(glm::round(own * scale)), 1);
    const Surface surface = LoadSvg(SpriteLibrary::FileOf(sprite.Name()), asked);

    // The art keeps its shape, so it may end within its last row or column. That one is left out, and the border
    // repeats the edge, so that beams and bars run right up to their ends.
    const Vec2 fit = Vec2(asked) / own;
    // A sprite of 100 x 10 at step -3 asks for 35 x 4 pixels, but its art covers 35 x 3.5, so 35 x
    // 3 are kept.
    const Vec2 exact = glm::min(own * std::min(fit.x, fit.y), Vec2(surface->w, surface->h));
    // The small addition keeps a whole size that came out a hair too low from losing a row.
    const Pixels size = glm::max(Pixels(exact + 0.01f), 1);
    std::vector<Texel> bordered;
    bordered.reserve((size.x + 2) * (size.y + 2));
    for (int y = -1; y <= size.y; ++y) {
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        const auto* row = reinterpret_cast<const Texel*>(bytes + ClampInt(y, 0, size.y - 1) * surface->pitch);
        for (int x = -1; x <= size.x; ++x) {
            Texel texel = row[ClampInt(x, 0, size.x - 1)];
            // Multiplies the colour by its alpha, rounded: 200 at alpha 128 becomes 100.
            for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * texel[3] + 127) / 255;
            bordered.push_back(texel);
        }
    }
    Patch patch = Store(size, bordered);
    // Must follow Store, which may clear the occupancies. The map does not move its entries as it
    // grows, so the pointer holds until then.
    patch.occupancy = &occupancies.insert_or_assign(key, Occupancy(size, bordered)).first->second;
    return patch;
}

Patch Atlas::OfGlyph(std::uint64_t key, const Bitmap& bitmap) {
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    const int stride = bitmap.width + 2;
    std::vector<Texel> bordered(stride * (bitmap.height + 2));
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bordered[(y + 1) * stride + x + 1].fill(bitmap.coverage[y * bitmap.width + x]);
    const Patch patch = Store({bitmap.width, bitmap.height}, bordered);
    return glyphs[key] = patch;
}

// `bordered` is one texel larger than `size` on every side, with its rows from the top.
Patch Atlas::Store(Pixels size, const std::vector<Texel>& bordered) {
    const Pixels outer = size + 2;
    // Refuses what even an empty page could not hold, or the loop below would empty the pages
    // forever.
    if (outer.x > kPageSide || outer.y > kPageSide - kWhiteSide)
        throw std::runtime_error(fmt::format("A picture of {} x {} pixels is too large to draw", size.x, size.y));

    while (true) {
        for (Page& page : pages) {
            const std::optional<Pixels> corner = page.Reserve(outer);
            if (!corner) continue;
            page.texture.Write(*corner, outer, bordered.data());
            const float side = kPageSide;
            // Rows run down the page, so the bottom left has the larger y and the extent goes up
            // with a negative one. A 10 x 20 picture reserved at (0, 4) gets corner (1, 25) and
            // extent (10, -20), in texels.
            return {&page.texture, Vec2(corner->x + 1, corner->y + 1 + size.y) / side, Vec2(size.x, -size.y) / side};
        }
        if (Count(pages) < kMostPages) {
            pages.emplace_back();
        } else {
            // The waiting quads must be drawn while their texels are still there. The next round
            // then finds room on the first page.
            beforeEmptying();
            for (Page& page : pages) page.Empty();
            sprites.clear();
            glyphs.clear();
            occupancies.clear();
        }
    }
}
