#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/physics/shape.h"

// Boxes sorted into square cells, so that a search looks only at those in the cells that it covers. Rebuilt from
// scratch each time: for a layer of balls that all move in every step this costs less than keeping a tree up to date.
// A search finds every box that Overlaps its area, each once, in no particular order.
class BoxGrid {
public:
    struct Item {
        Bounds bounds;
        int id = 0;
    };

    void Build(std::span<const Item> items);

    template <class Visit>
    void ForEachOverlapping(const Bounds& area, Visit visit) const {
        const bool regular = cells.empty() || IsRegular(area);
        if (!regular || !IsWithinGap(area)) {
            for (const Item& item : regular ? everywhere : all) {
                if (Overlaps(item.bounds, area)) visit(item.id);
            }
        }
        if (cells.empty() || !regular || !Overlaps(area, extent)) return;
        const int left = Column(area.min.x), right = Column(area.max.x);
        const int bottom = Row(area.min.y), top = Row(area.max.y);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) {
                const int cell = row * columns + column;
                for (int i = cellStart[cell]; i < cellStart[cell + 1]; ++i) {
                    const Entry& entry = cells[i];
                    // A box over several cells is reported only from the first cell that it shares with the area.
                    if (Overlaps(entry.item.bounds, area) && std::max<int>(entry.firstColumn, left) == column &&
                        std::max<int>(entry.firstRow, bottom) == row) {
                        visit(entry.item.id);
                    }
                }
            }
        }
    }

private:
    struct Entry {
        Item item;
        int firstColumn = 0, firstRow = 0;
    };

    struct CellSpan {
        int left = 0, right = -1, bottom = 0, top = -1;  // none, for a box that every search tests
    };

    template <class Visit>
    void ForEachCell(const CellSpan& span, Visit visit) const {
        for (int row = span.bottom; row <= span.top; ++row) {
            for (int column = span.left; column <= span.right; ++column) visit(row * columns + column);
        }
    }

    // Finite, and no larger at the start than at the end. Such a box lies in the cells from its minimum to its maximum.
    static bool IsRegular(const Bounds& box) {
        return std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
               std::isfinite(box.max.y) && box.min.x <= box.max.x && box.min.y <= box.max.y;
    }
    // Whether the area lies wholly inside `gap`, apart from every box that each search tests.
    bool IsWithinGap(const Bounds& area) const {
        return area.min.x > gap.min.x && area.max.x < gap.max.x && area.min.y > gap.min.y && area.max.y < gap.max.y;
    }
    void FindGap();
    // Truncation is a floor here, and it never falls as x grows: so a box and an area that overlap share a cell. They
    // are here so that each search, of which every bullet makes a few in each step, inlines them.
    int Column(float x) const {
        return static_cast<int>(std::clamp((x - extent.min.x) * cellsPerUnit, 0.0f, static_cast<float>(columns - 1)));
    }
    int Row(float y) const {
        return static_cast<int>(std::clamp((y - extent.min.y) * cellsPerUnit, 0.0f, static_cast<float>(rows - 1)));
    }

    std::vector<Item> all;         // for a search of an irregular area
    std::vector<Item> everywhere;  // too few to sort, too big for the cells, or not finite: each search tests them all
    std::vector<Entry> cells;      // the boxes of cell 0, then those of cell 1, and so on
    std::vector<int> cellStart;    // where each cell's boxes begin in `cells`, and one past the last
    std::vector<int> cellEnd;      // while building
    std::vector<CellSpan> spans;   // while building: the cells of each box
    Bounds extent;
    // A box that none of `everywhere` overlaps, such as the field within the long borders around it: most searches
    // lie inside and need not test them one by one. Empty when there is none.
    Bounds gap;
    float cellsPerUnit = 1;
    int columns = 0, rows = 0;
};
