/*
 * Finds glyphs and rasterises them with FreeType, keeping both in one Typeface that is built at
 * first use. Find settles which face serves a character, once for each weight. Picture rounds the
 * wanted size to one of a few, and renders only if its key is new. A face has a single glyph slot,
 * so Store copies the pixels out before that face loads another glyph.
 */
#include "engine/ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/storage/assets.h"

namespace {

constexpr std::array kPixelSizes = {14, 19, 25, 33, 44, 58, 76, 100, 136, 192};
constexpr float kOversampling = 1.2f;        // glyphs do not sit on whole pixels, so they need a little in hand
constexpr float kRimWidth = 0.07f;           // ems
constexpr float kFallbackBoldness = 0.016f;  // the fall-back has no bold weight of its own
constexpr int kSubpixels = 64;               // FreeType's unit

class Face {
public:
    Face(FT_Library library, std::string_view name) {
        const std::string path = Assets::Path(name);
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) throw std::runtime_error(path + ": not a font");
    }

    std::uint32_t IndexOf(char32_t character) const { return FT_Get_Char_Index(face, character); }
    float Advance(std::uint32_t index) const { return InEms(Metrics(index).horiAdvance); }
    float Height(std::uint32_t index) const { return InEms(Metrics(index).horiBearingY); }

    // Valid until the next call. `growth` is in ems, on every side.
    const FT_GlyphSlotRec& Render(std::uint32_t index, int pixelSize, float growth) const {
        FT_Set_Pixel_Sizes(face, 0, pixelSize);
        // Embedded bitmaps are refused because only an outline can be emboldened below.
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        if (const FT_Pos amount = std::lround(growth * pixelSize * kSubpixels); amount > 0) {
            // FreeType grows the outline by the full strength to the right and upwards, so twice
            // the amount is asked for and half of it is shifted back. A growth of 0.07 at 100
            // pixels is 448 units, or 7 pixels on every side.
            FT_Outline_Embolden(&face->glyph->outline, 2 * amount);
            FT_Outline_Translate(&face->glyph->outline, -amount, -amount);
        }
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
        return *face->glyph;
    }

private:
    const FT_Glyph_Metrics& Metrics(std::uint32_t index) const {
        // Unscaled metrics are in font units, so they do not depend on the pixel size that Render
        // last set on the face.
        FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
        return face->glyph->metrics;
    }
    float InEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

    FT_Face face = nullptr;  // freed with its library
};

struct StoredPicture {
    Fonts::GlyphPicture picture;
    std::vector<std::uint8_t> coverage;
};

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

Library OpenLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
    return {library, &FT_Done_FreeType};
}

// Like the files that it comes from, it is the same for every launch.
struct Typeface {
    const Face& FaceOf(const Fonts::Glyph& glyph) const {
        return glyph.fallback ? fallback : glyph.bold ? bold : regular;
    }

    // Members are built in this order: the faces need the library, and the cap height needs the
    // bold face.
    Library library = OpenLibrary();
    Face regular{library.get(), "fonts/Play-Regular.ttf"};
    Face bold{library.get(), "fonts/Play-Bold.ttf"};
    Face fallback{library.get(), "fonts/wqy-microhei.ttc"};
    float capHeight = bold.Height(bold.IndexOf(U'H'));
    std::unordered_map<char32_t, Fonts::Glyph> glyphs[2];  // regular, bold
    std::unordered_map<std::uint64_t, StoredPicture> pictures;
};

Typeface& TheTypeface() {
    // If a font fails to load, the exception leaves this unbuilt and the next call tries again.
    static Typeface typeface;
    return typeface;
}

// At 40 pixels to the em the need is 48, which gives 58. Above 160 the largest size is used and
// gets stretched.
int PixelSizeFor(float pixelsPerEm) {
    for (int size : kPixelSizes) {
        if (size >= pixelsPerEm * kOversampling) return size;
    }
    return kPixelSizes.back();
}

// With an empty pixel all round, so that its edges fade out when it is filtered.
void Store(const FT_GlyphSlotRec& rendered, int pixelSize, StoredPicture& stored) {
    const FT_Bitmap& source = rendered.bitmap;
    // A blank glyph such as a space keeps an empty bitmap, but its entry stays in the cache, so it
    // is not rendered again.
    if (source.width == 0 || source.rows == 0) return;
    const int width = static_cast<int>(source.width) + 2;
    const int height = static_cast<int>(source.rows) + 2;
    stored.coverage.resize(width * height);
    for (int row = 0; row < height - 2; ++row) {
        // Copied row by row because FreeType's rows may be padded. The shift by one row and one
        // column leaves the zeroed border.
        std::copy_n(source.buffer + row * source.pitch, source.width, &stored.coverage[(row + 1) * width + 1]);
    }
    // FreeType measures the top from the baseline upwards. A glyph 12 pixels tall that stands on
    // the baseline has a top of 12 and a height of 14 with its border, so the picture begins at
    // -1.
    const Vec2 bottomLeft(rendered.bitmap_left - 1, rendered.bitmap_top + 1 - height);
    stored.picture.bitmap = {width, height, stored.coverage.data()};
    stored.picture.bounds = {bottomLeft / Vec2(pixelSize), (bottomLeft + Vec2(width, height)) / Vec2(pixelSize)};
}

}  // namespace

namespace Fonts {

Glyph Find(char32_t character, bool bold) {
    Typeface& typeface = TheTypeface();
    const auto [entry, isNew] = typeface.glyphs[bold].try_emplace(character, Glyph{.bold = bold});
    Glyph& glyph = entry->second;
    if (isNew) {
        // The fall-back is taken only if it has the character and the chosen weight lacks it. A
        // character that neither has stays with the chosen weight at index 0, which IsMissing
        // reports.
        glyph.fallback = !typeface.FaceOf(glyph).IndexOf(character) && typeface.fallback.IndexOf(character);
        // FaceOf now answers with the fall-back if that was chosen, so index and advance come from
        // the same face.
        glyph.index = typeface.FaceOf(glyph).IndexOf(character);
        glyph.advance = typeface.FaceOf(glyph).Advance(glyph.index);
    }
    return glyph;
}

float CapHeight() {
    return TheTypeface().capHeight;
}

const GlyphPicture& Picture(const Glyph& glyph, float pixelsPerEm, Stroke stroke) {
    Typeface& typeface = TheTypeface();
    const int pixelSize = PixelSizeFor(pixelsPerEm);
    const bool rim = stroke == Stroke::Rim;
    // The three flags take bits 0 to 2 and the size starts at bit 3. The largest size, 192,
    // becomes 1536 there, well below bit 16 where the index begins, so keys cannot collide.
    const std::uint64_t key =
        std::uint64_t{glyph.index} << 16 | pixelSize << 3 | glyph.fallback << 2 | glyph.bold << 1 | rim;

    const auto [entry, isNew] = typeface.pictures.try_emplace(key);
    if (isNew) {
        const float growth = (rim ? kRimWidth : 0) + (glyph.fallback && glyph.bold ? kFallbackBoldness : 0);
        entry->second.picture.key = key;
        Store(typeface.FaceOf(glyph).Render(glyph.index, pixelSize, growth), pixelSize, entry->second);
    }
    // References into an unordered_map survive its growth, and the bitmap points at coverage held
    // in the same entry.
    return entry->second.picture;
}

}  // namespace Fonts
