#include "content/breakables/level_catalogue.h"
#include "support/game_test.h"

namespace {

using LevelTypes = GameTest;

std::set<LevelType> TypesOf(const std::vector<LevelEntry>& levels, int from, int to) {
    std::set<LevelType> types;
    for (int index = from; index < to; ++index) types.insert(levels.at(index).type);
    return types;
}

// Levels from the eleventh on repeat after the last; a player meets every kind early, and again in each round.
TEST_F(LevelTypes, EveryKindOfLevelComesEarlyAndInTheStretchThatRepeats) {
    game.Launch();
    const std::vector<LevelEntry> levels = ReadLevels();
    ASSERT_GT(levels.size(), 12u);
    EXPECT_EQ(TypesOf(levels, 0, 12).size(), 6u);
    EXPECT_EQ(TypesOf(levels, 10, static_cast<int>(levels.size())).size(), 6u);
    for (int index = 0; index < 5; ++index) EXPECT_LE(levels[index].type, LevelType::HARD) << index;
}

}  // namespace
