#include "engine/render/occupancy.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

using Texel = std::array<std::uint8_t, 4>;

// What a software renderer pays for a piece, in pixels shaded. Along its sides and its diagonal it shades the blocks
// of pixels that it shares with its neighbours once more, and each piece takes the setting up of two triangles.
constexpr float kSideCost = 8;
constexpr float kPieceCost = 600;
constexpr int kMostBoxes = 64;
constexpr int kReach = 1;  // texels past a cell's sides that its samples blend
// Each cut shifts the rounding of what the pieces show by a step here and there, and on a smooth picture such as a
// haze it costs about as much as it saves.
constexpr float kLeastSaving = 0.25f;

float Cost(Occupancy::Box box, Vec2 cellPixels) {
    if (box.min.x >= box.max.x) return 0;
    const Vec2 pixels = Vec2(box.max - box.min) * cellPixels;
    return pixels.x * pixels.y + kSideCost * (pixels.x + pixels.y) + kPieceCost;
}

// The smallest value in [low, high) for which `holds`, which holds for every value above it, or `high`.
template <class Holds>
int FirstThat(int low, int high, Holds holds) {
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (holds(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

}  // namespace

Occupancy::Occupancy(Pixels size, const std::vector<Texel>& bordered)
    : size(size), cells((size + kCell - 1) / kCell), sums((cells.x + 1) * (cells.y + 1)) {
    // A cell holds the samples from one of its sides to the other, and a sample blends the two texels whose centres
    // lie on either side of it: the cell reaches one texel past its sides.
    const int stride = size.x + 2;
    std::vector<bool> reached(cells.x * (size.y + 2));  // the cells across that each bordered row reaches
    Pixels lowest(stride, size.y + 2), highest(-1);     // of the texels that are not clear, bordered
    for (int y = 0; y < size.y + 2; ++y) {
        for (int x = 0; x < stride; ++x) {
            if (bordered[y * stride + x] == Texel{}) continue;
            lowest = glm::min(lowest, Pixels(x, y));
            highest = glm::max(highest, Pixels(x, y));
            // Bordered column x is the picture's column x - 1.
            const int from = std::max((x - kReach - 1) / kCell, 0),
                      to = std::min((x - 1 + kReach) / kCell, cells.x - 1);
            for (int column = from; column <= to; ++column) reached[y * cells.x + column] = true;
        }
    }
    if (highest.x >= 0) {
        // Bordered column x is the picture's column x - 1, and bordered row y its row size.y - y from the bottom; the
        // texels that the samples blend reach one past them.
        used = {{std::max(lowest.x - 1 - kReach, 0), std::max(size.y - highest.y - kReach, 0)},
                {std::min(highest.x + kReach, size.x), std::min(size.y - lowest.y + 1 + kReach, size.y)}};
    }
    for (int row = 0; row < cells.y; ++row) {
        // Bordered row size.y - r holds the picture's row r from the bottom.
        const int top = std::max(size.y - (row + 1) * kCell + 1 - kReach, 0);
        const int bottom = std::min(size.y - row * kCell + kReach, size.y + 1);
        for (int column = 0; column < cells.x; ++column) {
            bool filled = false;
            for (int y = top; y <= bottom && !filled; ++y) filled = reached[y * cells.x + column];
            const int corner = (row + 1) * (cells.x + 1) + column + 1;
            sums[corner] = filled + sums[corner - 1] + sums[corner - cells.x - 1] - sums[corner - cells.x - 2];
        }
    }
}

int Occupancy::Count(Box box) const {
    const auto sum = [&](int x, int y) { return sums[y * (cells.x + 1) + x]; };
    return sum(box.max.x, box.max.y) - sum(box.min.x, box.max.y) - sum(box.max.x, box.min.y) +
           sum(box.min.x, box.min.y);
}

Occupancy::Box Occupancy::Tight(Box box) const {
    if (box.min.x >= box.max.x || box.min.y >= box.max.y || Count(box) == 0) return {};
    Box tight = box;
    for (int axis = 0; axis < 2; ++axis) {
        const auto below = [&](int line) {
            Box part = box;
            part.max[axis] = line;
            return Count(part) > 0;
        };
        const auto above = [&](int line) {
            Box part = box;
            part.min[axis] = line;
            return Count(part) == 0;
        };
        tight.min[axis] = FirstThat(box.min[axis] + 1, box.max[axis], below) - 1;
        tight.max[axis] = FirstThat(box.min[axis] + 1, box.max[axis], above);
    }
    return tight;
}

const std::vector<Occupancy::Box>& Occupancy::Cover(Box within, Vec2 cellPixels) const {
    const Box tight = Tight(within);
    // Quarters of a doubling are all the cost needs, and let a picture that moves keep its answer.
    cellPixels = glm::exp2(glm::round(glm::log2(glm::max(cellPixels, 1e-3f)) * 4.0f) / 4.0f);
    const Answer* known = nullptr;
    for (const Answer& answer : answers)
        if (answer.tight == tight && answer.cellPixels == cellPixels) known = &answer;
    if (!known) {
        Answer& answer = answers[nextAnswer];
        nextAnswer = (nextAnswer + 1) % static_cast<int>(answers.size());
        answer = {tight, cellPixels, {}};
        if (tight.min.x < tight.max.x) Split(tight, cellPixels, answer.boxes);
        for (const Box& box : answer.boxes) answer.cost += Cost(box, cellPixels);
        known = &answer;
    }
    if (known->boxes.empty() || known->cost <= Cost(within, cellPixels) * (1 - kLeastSaving)) return known->boxes;
    whole = {within};
    return whole;
}

// Cuts a tight box in two where that saves the most, for as long as it saves anything.
void Occupancy::Split(Box box, Vec2 cellPixels, std::vector<Box>& boxes) const {
    float best = Cost(box, cellPixels);
    Box low, high;
    const Pixels sides = box.max - box.min;
    if (Count(box) < sides.x * sides.y && static_cast<int>(boxes.size()) < kMostBoxes) {
        for (int axis = 0; axis < 2; ++axis) {
            for (int line = box.min[axis] + 1; line < box.max[axis]; ++line) {
                Box below = box, above = box;
                below.max[axis] = above.min[axis] = line;
                below = Tight(below);
                above = Tight(above);
                const float cost = Cost(below, cellPixels) + Cost(above, cellPixels);
                if (cost < best) std::tie(best, low, high) = std::tuple(cost, below, above);
            }
        }
    }
    if (low.min.x >= low.max.x) {
        boxes.push_back(box);
        return;
    }
    Split(low, cellPixels, boxes);
    Split(high, cellPixels, boxes);
}
