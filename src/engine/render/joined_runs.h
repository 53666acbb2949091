#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/gpu.h"

// The marked cells of a grid, as rectangles: the runs of marked cells in each row, each joined with the same run in the
// rows before. A rectangle is given by its first and last column, then its first and last row.
template <class Marked>
std::vector<glm::ivec4> JoinedRuns(Pixels grid, const Marked& marked) {
    std::vector<glm::ivec4> rectangles, open, row;
    for (int y = 0; y <= grid.y; ++y) {
        row.clear();
        for (int x = 0; y < grid.y && x < grid.x; ++x) {
            if (!marked(x, y)) continue;
            if (!row.empty() && row.back().y == x - 1) {
                row.back().y = x;
            } else {
                row.push_back({x, x, y, y});
            }
        }
        const auto same = [](const glm::ivec4& a, const glm::ivec4& b) { return a.x == b.x && a.y == b.y; };
        for (glm::ivec4& run : row) {
            const auto before = std::ranges::find_if(open, [&](const glm::ivec4& r) { return same(r, run); });
            if (before != open.end()) run.z = before->z;
        }
        for (const glm::ivec4& run : open)
            if (std::ranges::none_of(row, [&](const glm::ivec4& r) { return same(r, run); })) rectangles.push_back(run);
        open.swap(row);
        for (glm::ivec4& run : open) run.w = y;
    }
    return rectangles;
}
