#include "breakables/spawning/difficulty_so.h"
#include "content/bosses/boss_catalogue.h"
#include "content/breakables/level_catalogue.h"
#include "engine/math/numbers.h"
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

// The whole roster is met within the first forty levels, and the three hardest tiers come where they are boosted.
TEST_F(LevelTypes, TheCampaignMeetsEveryBossEarlyAndReachesTheHardestTiers) {
    game.Launch();
    const std::vector<LevelEntry> levels = ReadLevels();
    ASSERT_EQ(levels.size(), 130u);
    std::set<std::string> met;
    for (int index = 0; index < 40; ++index) met.insert(levels[index].bosses.begin(), levels[index].bosses.end());
    for (const Template& boss : AllBosses()) EXPECT_TRUE(met.contains(boss.name)) << boss.name;

    std::set<int> lateTiers;
    for (int index = 44; index < Count(levels); ++index)
        if (!levels[index].bosses.empty()) lateTiers.insert(FloorToInt(levels[index].difficulty->GetTotalDiff()));
    for (int tier : {15, 22, 31}) EXPECT_TRUE(lateTiers.contains(tier)) << tier;
}

}  // namespace
