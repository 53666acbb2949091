#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/gpu.h"

// Which square cells of a picture hold a texel that is not fully transparent, or lie near enough one for bilinear
// filtering to reach it from inside the cell. Whatever samples only empty cells adds nothing to the screen.
class Occupancy {
public:
    static constexpr int kCell = 8;  // texels on a side

    // The cells from `min` up to but not including `max`, with rows from the bottom.
    struct Box {
        Pixels min;
        Pixels max;

        bool operator==(const Box&) const = default;
    };

    // `bordered` is one texel larger than `size` on every side, with its rows from the top.
    Occupancy(Pixels size, const std::vector<std::array<std::uint8_t, 4>>& bordered);

    Pixels Texels() const { return size; }
    Pixels Cells() const { return cells; }
    // The texels, with rows from the bottom, that hold every sample that blends a texel that is not fully transparent:
    // those texels and one more on each side, within the picture. Empty if the picture is.
    Box Used() const { return used; }

    // Boxes that hold every filled cell of `within` once, chosen for the least work of a software renderer when a
    // cell covers `cellPixels` of the screen: each piece costs its area, and some more along its sides. Unless that
    // saves a quarter, the one box around them all. The answer lasts until the next call.
    const std::vector<Box>& Cover(Box within, Vec2 cellPixels) const;

private:
    struct Answer {
        Box tight;
        Vec2 cellPixels;
        std::vector<Box> boxes;
        float cost = 0;
    };

    int Count(Box box) const;
    Box Tight(Box box) const;  // the smallest box around the filled cells of `box`
    void Split(Box box, Vec2 cellPixels, std::vector<Box>& boxes) const;

    Pixels size;
    Pixels cells;
    Box used;
    std::vector<int> sums;  // of the filled cells below and left of each corner between cells
    // The last few, as pictures are drawn the same from frame to frame, and a part of one that scrolls keeps the same
    // filled cells for a while.
    mutable std::array<Answer, 8> answers;
    mutable int nextAnswer = 0;
    mutable std::vector<Box> whole;
};
