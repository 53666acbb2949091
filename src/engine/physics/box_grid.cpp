#include "engine/physics/box_grid.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kFewest = 8;                // fewer boxes are simply all tested
constexpr int kWidestSpan = 6;            // a box over more cells a side than this is tested by every search
constexpr float kMostCellsPerBox = 2.5f;  // so that a sparse layer spread far is not cut into countless empty cells

}  // namespace

void BoxGrid::Build(std::span<const Item> items) {
    all.assign(items.begin(), items.end());
    everywhere.clear();
    cells.clear();
    cellStart.clear();
    columns = rows = 0;

    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    extent = {Vec2(kInfinity), Vec2(-kInfinity)};
    Vec2 sizes{};
    int regular = 0;
    for (const Item& item : items) {
        if (!IsRegular(item.bounds)) continue;
        extent = Union(extent, item.bounds);
        sizes += item.bounds.Size();
        ++regular;
    }
    if (regular < kFewest || !IsRegular(extent)) {
        everywhere = all;
        FindGap();
        return;
    }

    // Cells about as big as a box, or as the share of the area that each box has where they lie apart.
    const Vec2 span = extent.Size();
    const Vec2 meanSize = sizes / static_cast<float>(regular);
    float side = std::max({meanSize.x, meanSize.y, std::sqrt(span.x * span.y / static_cast<float>(regular))});
    if (!(side > 0) || !std::isfinite(side)) side = std::max(span.x, span.y);
    if (!(side > 0) || !std::isfinite(side)) side = 1;
    const float mostCells = kMostCellsPerBox * static_cast<float>(regular);
    auto cellsAcross = [&](float length, float most) { return std::clamp(std::ceil(length / side), 1.0f, most); };
    if (const float count = cellsAcross(span.x, mostCells) * cellsAcross(span.y, mostCells); count > mostCells) {
        side *= std::sqrt(count / mostCells);
    }
    // Far outliers would still ask for more; the last column and row then reach to the edge, which only makes them
    // fuller.
    columns = static_cast<int>(cellsAcross(span.x, mostCells));
    rows = static_cast<int>(cellsAcross(span.y, std::max(1.0f, std::floor(mostCells / static_cast<float>(columns)))));
    cellsPerUnit = 1 / side;

    // Each box's cells are found once, for both passes.
    cellStart.assign(columns * rows + 1, 0);
    spans.clear();
    for (const Item& item : items) {
        CellSpan& span = spans.emplace_back();
        if (IsRegular(item.bounds)) {
            span = {Column(item.bounds.min.x), Column(item.bounds.max.x), Row(item.bounds.min.y),
                    Row(item.bounds.max.y)};
        }
        if (span.right < span.left || span.right - span.left >= kWidestSpan || span.top - span.bottom >= kWidestSpan) {
            span = {};
            everywhere.push_back(item);
        }
        ForEachCell(span, [&](int cell) { ++cellStart[cell + 1]; });
    }
    for (int cell = 0; cell < columns * rows; ++cell) cellStart[cell + 1] += cellStart[cell];
    cells.resize(cellStart.back());
    cellEnd.assign(cellStart.begin(), cellStart.end() - 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CellSpan& span = spans[i];
        ForEachCell(span, [&](int cell) { cells[cellEnd[cell]++] = {items[i], span.left, span.bottom}; });
    }
    FindGap();
}

// Starts from everywhere, and cuts off each box on the side that leaves the most room around the middle of them all.
// A box over the middle leaves no gap.
void BoxGrid::FindGap() {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr Bounds kNone{Vec2(kInfinity), Vec2(-kInfinity)};
    Bounds around = kNone;
    for (const Item& item : everywhere) {
        if (!IsRegular(item.bounds)) {
            gap = kNone;
            return;
        }
        around = Union(around, item.bounds);
    }
    gap = {Vec2(-kInfinity), Vec2(kInfinity)};
    const Vec2 middle = around.Center();
    for (const Item& item : everywhere) {
        // How far each side of the box lies from the middle, where it lies beyond it.
        const float left = middle.x - item.bounds.max.x, right = item.bounds.min.x - middle.x;
        const float below = middle.y - item.bounds.max.y, above = item.bounds.min.y - middle.y;
        const float widest = std::max({left, right, below, above});
        if (!(widest > 0)) {
            gap = kNone;
            return;
        }
        if (widest == left) {
            gap.min.x = std::max(gap.min.x, item.bounds.max.x);
        } else if (widest == right) {
            gap.max.x = std::min(gap.max.x, item.bounds.min.x);
        } else if (widest == below) {
            gap.min.y = std::max(gap.min.y, item.bounds.max.y);
        } else {
            gap.max.y = std::min(gap.max.y, item.bounds.min.y);
        }
    }
}
