#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/material.h"
#include "engine/render/sprite.h"

// Four world points: bottom left, bottom right, top right, top left.
using Corners = std::array<Vec2, 4>;

inline Bounds BoundsOf(const Corners& corners) {
    return {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
            glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
}

// A grey-level bitmap that the atlas keeps under a key, such as a glyph.
struct Bitmap {
    int width = 0;
    int height = 0;
    const std::uint8_t* coverage = nullptr;  // rows from the top
};

// What renderers draw into, back to front. It gathers one camera's quads into as few draw calls as it can.
class DrawList {
public:
    virtual ~DrawList() = default;

    // `region` is the part of the picture, in fractions from its bottom left. An empty sprite is plain white.
    virtual void Quad(Sprite sprite, const Corners& corners, const std::array<Color, 4>& colors,
                      const Material& material, Bounds region = {{0, 0}, {1, 1}}) = 0;
    // A nine-slice, whose borders measure `borderScale` world units for each SVG unit. Other sprites are stretched.
    virtual void Sliced(Sprite sprite, const Corners& corners, float borderScale, Color color,
                        const Material& material) = 0;
    virtual void Glyph(std::uint64_t key, const Bitmap& bitmap, const Corners& corners, Color color,
                       const Material& material) = 0;

    void Picture(Sprite sprite, const Corners& corners, Color color, const Material& material) {
        Quad(sprite, corners, {color, color, color, color}, material);
    }

    virtual float PixelsPerUnit() const = 0;

    // Set by a canvas for what it draws next.
    float alpha = 1;
    std::optional<Bounds> clip;  // in the world
    // Set by a display that draws anew only what changed: backdrops may then lag a little (see Backdrop::Place).
    bool holdsBackdrops = false;
};
