#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/quad_batch.h"

// What changed in a picture from one frame to the next, by the quads recorded for each: a software renderer draws
// anew only the cells of the picture where they differ.
//
// A pixel shows what the quads that cover it, in their order, make of what lies under them. Where none of its quads
// came or went or changed, and those that stayed kept their order, it is as it was. So the cells changed are those
// under the quads of either frame that the other frame lacks, and under quads whose picture changes by itself, such as
// another camera's; and if the quads that both frames share are in another order, all of it changed.
class Damage {
public:
    static constexpr int kCell = 8;  // pixels a side

    // Compares the quads that `batch` has recorded, for a picture of `size` pixels, with those it recorded the last
    // time, and keeps them for the next time.
    void Compare(const QuadBatch& batch, Pixels size, const std::function<bool(const Texture*)>& changesByItself);
    void Forget() { before.clear(); }  // so that all of the next picture changes

    bool All() const { return all; }
    double Share() const;  // of the picture's pixels that changed
    // The cells changed, joined into rectangles: corner and extent in pixels, from the bottom left, as the quads'
    // positions run.
    const std::vector<glm::ivec4>& Rectangles() const { return rectangles; }
    // Whether a box of pixels, from its least to its greatest corner, holds any of them.
    bool Touches(glm::vec4 box) const;

    // The box of pixels that a quad's positions span, in a picture of `size` pixels.
    static glm::vec4 BoxOf(const QuadVertex* corners, Pixels size);

private:
    struct Quad {
        std::uint64_t key;
        glm::vec4 box;
        bool changesByItself;
    };

    void Mark(glm::vec4 box);
    void Join();

    std::vector<Quad> before;
    std::vector<Quad> now;
    Pixels size{0};
    Pixels cells{0};
    std::vector<std::uint8_t> changed;  // a cell at a time, rows from the bottom
    std::vector<int> sums;              // of changed cells, below and left of each corner of the grid
    std::vector<glm::ivec4> rectangles;
    int changedCells = 0;
    bool all = true;
};
