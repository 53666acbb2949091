/*
 * Holds the grid against the simplest possible search, a walk over all the boxes, which serves as
 * the truth. Each test builds a grid, searches it and compares the sorted ids with those of the
 * walk, so a missing, surplus or repeated id fails alike. The random boxes come from fixed seeds,
 * which lets a failure be repeated.
 */
#include "engine/physics/box_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/random.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Sorts because the grid may report in any order, but keeps repeats: a box that spans several
// cells and is reported from two of them must fail the comparison.
std::vector<int> Found(const BoxGrid& grid, const Bounds& area) {
    std::vector<int> ids;
    grid.ForEachOverlapping(area, [&](int id) { ids.push_back(id); });
    std::ranges::sort(ids);
    return ids;
}

// The ids come out ascending only because the tests list their items in the order of their ids.
// Keep it so, or the comparison with the sorted result breaks.
std::vector<int> Expected(const std::vector<BoxGrid::Item>& items, const Bounds& area) {
    std::vector<int> ids;
    for (const BoxGrid::Item& item : items) {
        if (Overlaps(item.bounds, area)) ids.push_back(item.id);
    }
    return ids;
}

// Corners on a coarse lattice, so that many edges touch exactly and fall on the cells' edges.
Bounds RandomBox(RandomGenerator& random, float field, float largest, float lattice) {
    // With a lattice of 0.25, a value of 0.6 becomes round(2.4) * 0.25 = 0.5. A lattice of 0 means
    // no snapping and must not be divided by.
    auto snap = [&](float value) { return lattice > 0 ? std::round(value / lattice) * lattice : value; };
    const Vec2 corner(snap(random.Range(-field, field)), snap(random.Range(-field, field)));
    // A size may come out as 0, which makes a line or a point, but never negative.
    const Vec2 size(snap(random.Range(0, largest)), snap(random.Range(0, largest)));
    return {corner, corner + size};
}

struct Layout {
    const char* name;
    int count;
    float largest;  // of the boxes; the searches are at most as big again
    float lattice;
};

TEST(BoxGrid, FindsEachOverlappingBoxOnceLikeAWalkOverAll) {
    // The layouts vary what a grid's cell size would depend on: the number of boxes, their size,
    // and how evenly the sizes are spread. A largest size of 0 gives nothing but points.
    const Layout layouts[] = {
        {"balls", 100, 0.6f, 0},
        {"balls on a lattice", 100, 0.5f, 0.25f},
        {"points on a lattice", 60, 0, 0.5f},
        {"mixed sizes", 80, 6, 0.5f},
        {"a few", 5, 2, 0},
        {"a swarm", 1500, 0.3f, 0.1f},
    };
    RandomGenerator random(11);
    for (const Layout& layout : layouts) {
        for (int round = 0; round < 20; ++round) {
            std::vector<BoxGrid::Item> items;
            for (int id = 0; id < layout.count; ++id)
                items.push_back({RandomBox(random, 5, layout.largest, layout.lattice), id});
            BoxGrid grid;
            grid.Build(items);
            // Random searches start up to 7 from the middle and boxes only up to 5, so some
            // searches lie partly or wholly outside the grid.
            for (int search = 0; search < 200; ++search) {
                // Some searches are the boxes themselves, whose edges meet their neighbours' exactly.
                const Bounds area = search % 4 == 0 ? items[random.Int(0, layout.count)].bounds
                                                    : RandomBox(random, 7, layout.largest * 2, layout.lattice);
                // An assertion rather than an expectation, so that one fault does not print
                // thousands of failures.
                ASSERT_EQ(Found(grid, area), Expected(items, area)) << layout.name << " round " << round;
            }
        }
    }
}

TEST(BoxGrid, BoxesAndSearchesThatAreHugeOutsideOrNotFiniteMeetAsInAWalk) {
    RandomGenerator random(5);
    std::vector<BoxGrid::Item> items;
    for (int id = 0; id < 50; ++id) items.push_back({RandomBox(random, 3, 0.5f, 0), id});
    // Bounds that could break the arithmetic of cells: infinite or too large for an integer index,
    // inverted, not a number, or far from all others. Each one serves both as a box and as a
    // search.
    const Bounds odd[] = {
        {{-kInfinity, -1}, {kInfinity, 1}},
        {{-1e30f, -1e30f}, {1e30f, 1e30f}},
        {{2, 2}, {1, 1}},
        {{kNan, 0}, {1, 1}},
        {{0, 0}, {kInfinity, kInfinity}},
        {{1e6f, 1e6f}, {1e6f + 1, 1e6f + 1}},
        {{-3e38f, 0}, {-2e38f, 0.5f}},
    };
    // The size before the insertion is the next free id, so these get 50 to 56 and the order stays
    // ascending.
    for (const Bounds& box : odd) items.push_back({box, static_cast<int>(items.size())});
    BoxGrid grid;
    grid.Build(items);
    for (const Bounds& area : odd) EXPECT_EQ(Found(grid, area), Expected(items, area));
    // Ordinary searches must also stay right in a grid that holds such boxes.
    for (int search = 0; search < 300; ++search) {
        const Bounds area = RandomBox(random, 4, 2, 0);
        ASSERT_EQ(Found(grid, area), Expected(items, area));
    }
}

// Long borders around a field, as the bullets' destroyers stand, are found by the searches that reach them, also where
// an edge only touches a border; a box over the middle of them leaves no gap to skip them by.
TEST(BoxGrid, BordersAroundAFieldAreFoundAsInAWalk) {
    // Four walls enclose a field from -5 to 5 across and -10 to 10 up. Searches snapped to 0.5
    // often end exactly on these edges.
    const std::vector<BoxGrid::Item> borders = {
        {{{-6, -10}, {-5, 10}}, 0},
        {{{5, -10}, {6, 10}}, 1},
        {{{-6, -11}, {6, -10}}, 2},
        {{{-6, 10}, {6, 11}}, 3},
    };
    std::vector<BoxGrid::Item> overMiddle = borders;
    overMiddle.push_back({{{-1, -1}, {1, 1}}, 4});
    RandomGenerator random(7);
    for (const std::vector<BoxGrid::Item>& items : {borders, overMiddle}) {
        BoxGrid grid;
        grid.Build(items);
        for (int search = 0; search < 400; ++search) {
            // Corners up to 12 from the middle also put searches beyond the walls, whose outer
            // edges are at 6 and 11.
            const Bounds area = RandomBox(random, 12, 3, 0.5f);
            ASSERT_EQ(Found(grid, area), Expected(items, area)) << "with " << items.size() << " boxes";
        }
    }
}

TEST(BoxGrid, ARebuildForgetsTheOldBoxes) {
    BoxGrid grid;
    std::vector<BoxGrid::Item> items;
    // The boxes stand 1 apart and are narrower than that, so a small search around 3 can meet only
    // box 3.
    for (int id = 0; id < 20; ++id) items.push_back({Bounds::Around(Vec2(static_cast<float>(id), 0), Vec2(0.4f)), id});
    grid.Build(items);
    EXPECT_EQ(Found(grid, Bounds::Around(Vec2(3, 0), Vec2(0.1f))), std::vector{3});
    // Boxes 0 and 1 remain; an id left over in the cells would still be found at 3.
    items.resize(2);
    grid.Build(items);
    EXPECT_TRUE(Found(grid, Bounds::Around(Vec2(3, 0), Vec2(0.1f))).empty());
    // Searches where box 0 has just stood, so an empty build must clear the cells as well.
    grid.Build({});
    EXPECT_TRUE(Found(grid, Bounds::Around(Vec2(0, 0), Vec2(0.1f))).empty());
}

}  // namespace
