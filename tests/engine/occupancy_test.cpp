#include "engine/render/occupancy.h"

#include <gtest/gtest.h>

namespace {

using Box = Occupancy::Box;

// A picture of `size` texels, clear but for `lit` (from its bottom left), bordered as the atlas stores it.
Occupancy Picture(Pixels size, const std::vector<Pixels>& lit) {
    std::vector<std::array<std::uint8_t, 4>> bordered((size.x + 2) * (size.y + 2));
    for (int y = -1; y <= size.y; ++y) {
        for (int x = -1; x <= size.x; ++x) {
            const Pixels texel(std::clamp(x, 0, size.x - 1), size.y - 1 - std::clamp(y, 0, size.y - 1));
            if (std::ranges::find(lit, texel) != lit.end()) bordered[(y + 1) * (size.x + 2) + x + 1] = {0, 0, 0, 1};
        }
    }
    return Occupancy(size, bordered);
}

// A cell of 8 texels holds the samples between its sides, which blend the texels up to one past each side.
TEST(OccupancyTest, ACellHoldsWhatItsSamplesReach) {
    const struct {
        Pixels texel;
        Box cells;
    } cases[] = {
        {{0, 0}, {{0, 0}, {1, 1}}},   {{7, 7}, {{0, 0}, {2, 2}}},   {{8, 3}, {{0, 0}, {2, 1}}},
        {{16, 31}, {{1, 3}, {3, 4}}}, {{12, 20}, {{1, 2}, {2, 3}}}, {{31, 24}, {{3, 2}, {4, 4}}},
    };
    for (const auto& [texel, cells] : cases) {
        const std::vector<Box> boxes = Picture({32, 32}, {texel}).Cover({{0, 0}, {4, 4}}, Vec2(8));
        ASSERT_EQ(boxes.size(), 1u) << texel.x << ", " << texel.y;
        EXPECT_EQ(boxes[0], cells) << texel.x << ", " << texel.y;
    }
}

// The texels that samples blending anything lie in: those that hold something, and one more on each side.
TEST(OccupancyTest, KnowsTheTexelsThatItsSamplesBlend) {
    const struct {
        Pixels size;
        std::vector<Pixels> lit;
        Box texels;
    } cases[] = {
        {{32, 32}, {{5, 9}}, {{4, 8}, {7, 11}}},
        {{32, 32}, {{0, 0}}, {{0, 0}, {2, 2}}},
        {{32, 20}, {{31, 19}, {30, 18}}, {{29, 17}, {32, 20}}},
        {{16, 16}, {{6, 1}, {9, 14}, {7, 5}}, {{5, 0}, {11, 16}}},
        {{3, 40}, {{1, 20}}, {{0, 19}, {3, 22}}},
        {{20, 20}, {}, {}},
    };
    for (const auto& [size, lit, texels] : cases)
        EXPECT_EQ(Picture(size, lit).Used(), texels) << size.x << " x " << size.y;
}

TEST(OccupancyTest, CoversFarPartsApartAndNothingOfAnEmptyPicture) {
    const Occupancy twoSpecks = Picture({64, 64}, {{2, 2}, {61, 61}});
    EXPECT_EQ(twoSpecks.Cover({{0, 0}, {8, 8}}, Vec2(8)), (std::vector<Box>{{{0, 0}, {1, 1}}, {{7, 7}, {8, 8}}}));
    // Seen from afar, a piece costs more than the pixels that it leaves out.
    EXPECT_EQ(twoSpecks.Cover({{0, 0}, {8, 8}}, Vec2(0.5f)), (std::vector<Box>{{{0, 0}, {8, 8}}}));
    EXPECT_EQ(twoSpecks.Cover({{2, 2}, {6, 6}}, Vec2(8)), std::vector<Box>{});
    EXPECT_EQ(Picture({40, 20}, {}).Cover({{0, 0}, {5, 3}}, Vec2(8)), std::vector<Box>{});
}

}  // namespace
