#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/occupancy.h"

// Where a picture lies in a texture.
struct Patch {
    const Texture* texture = nullptr;
    Vec2 corner;                           // the picture's bottom left
    Vec2 extent;                           // from there to its top right
    const Occupancy* occupancy = nullptr;  // for a sprite, until the atlas is emptied
};

// Textures that hold the sprites and glyphs drawn so far. When they are full they are emptied, and fill again with
// what is still in use.
class Atlas {
public:
    // `beforeEmptying` must draw whatever still waits with a patch.
    explicit Atlas(std::function<void()> beforeEmptying) : beforeEmptying(std::move(beforeEmptying)) {}

    // `scale` is the pixels that one SVG unit covers on the screen.
    Patch Of(Sprite sprite, float scale);
    Patch OfGlyph(std::uint64_t key, const Bitmap& bitmap);  // has a clear pixel all around it
    Patch White(const Texture* preferredPage);               // every page has one

private:
    using Texel = std::array<std::uint8_t, 4>;

    struct Shelf {
        int top;
        int height;
        int used;
    };
    struct Page {
        Page();
        std::optional<Pixels> Reserve(Pixels size);
        void Empty();

        Texture texture;
        std::vector<Shelf> shelves;
    };

    Patch Rasterise(std::uint64_t key, Sprite sprite, float scale);
    Patch Store(Pixels size, const std::vector<Texel>& bordered);

    std::function<void()> beforeEmptying;
    std::deque<Page> pages;
    std::unordered_map<std::uint64_t, Patch> sprites;
    std::unordered_map<std::uint64_t, Patch> glyphs;
    std::unordered_map<std::uint64_t, Occupancy> occupancies;  // by the sprites' keys
};
