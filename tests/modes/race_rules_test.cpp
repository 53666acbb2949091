/*
 * Checks the race's rules on plain values, with no game launched. The BotDay tests follow a bot's
 * day through its stages: a role gives each minute a weight, update minutes are pushed apart and
 * judged for spread, and the finished pattern carries a running score. The remaining tests cover
 * wave growth, skill filters, place names, run prices and the sharing out of cards. Wave indices
 * and places count from 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/random.h"
#include "modes/race/endless_wave_bot_calculator.h"
#include "modes/race/endless_wave_buttons.h"
#include "modes/race/endless_wave_manager.h"
#include "modes/race/endless_wave_spawner.h"
#include "skills/cards/skill_panel_config.h"

namespace {

using namespace EndlessWaveBotCalculator;
using enum LeaderBoardPlayerRole;

TEST(BotDay, WeightsFollowEachRolesTimeOfDay) {
    struct Case {
        LeaderBoardPlayerRole role;
        std::vector<std::pair<int, float>> weights;  // minute, weight
    };
    // Minutes are picked on both sides of each change. Competitive goes from 1.15 to 1.15 x 1.7 =
    // 1.955 for minutes 720 to 1200, both included. Endgame_Sprinter climbs evenly from 0.5 at
    // minute 1 towards 2 at minute 1440 and is tripled after 1080, hence the final 6.
    const Case cases[] = {
        {Competitive, {{1, 1.15f}, {719, 1.15f}, {720, 1.955f}, {1200, 1.955f}, {1201, 1.15f}}},
        {Aggressive, {{1, 1.3f}, {600, 2.34f}, {841, 1.3f}, {1080, 2.34f}, {1440, 1.3f}}},
        {Endgame_Sprinter, {{1, 0.5f}, {720, 1.249f}, {1080, 1.625f}, {1081, 4.877f}, {1440, 6}}},
        {Passive, {{1, 0.8f}, {720, 1.04f}, {1080, 1.04f}, {1081, 0.8f}}},
        {Churner, {{1, 1.8f}, {720, 1.8f}, {721, 1.199f}, {1200, 0.8f}, {1440, 0.6f}}},
        {Late_Joiner, {{1, 0.6f}, {721, 1.28f}, {1080, 2.079f}, {1081, 3.122f}, {1440, 4.32f}}},
        {Pacer_7, {{1, 1}, {720, 1.25f}, {1440, 1.5f}}},
    };
    for (const Case& test : cases) {
        const Weights weights = BuildRoleWeights(test.role, DefaultDurationMinutes);
        // The index is the minute itself, so 1440 minutes need 1441 entries; entry 0 stands for no
        // minute and has to weigh nothing.
        ASSERT_EQ(weights.size(), 1441u);
        EXPECT_EQ(weights[0], 0);
        for (auto [minute, weight] : test.weights)
            EXPECT_NEAR(weights[minute], weight, 0.001f) << static_cast<int>(test.role) << " at minute " << minute;
    }
}

TEST(BotDay, ARivalsNoiseStaysInItsBand) {
    const Weights weights = BuildRoleWeights(Random_Rival, DefaultDurationMinutes);
    for (int minute = 1; minute <= DefaultDurationMinutes; ++minute) {
        // The noise is random, so only its limits can be checked. From 1020 to 1380, both
        // included, the whole band is scaled, which lifts its top from 1.45 to 1.8125.
        const float boost = minute >= 1020 && minute <= 1380 ? 1.25f : 1;
        EXPECT_GE(weights[minute], 0.85f * boost - 1e-4f);
        EXPECT_LE(weights[minute], 1.45f * boost + 1e-4f);
    }
}

TEST(BotDay, CloseUpdatesArePushedApartAndThosePastTheEndDropped) {
    // The input is out of order on purpose. Sorted, the second 100 moves to 115; 1435 would have
    // to move to 1445, past the end of the day, so it is dropped rather than squeezed in, and 1438
    // goes too. The result can therefore be shorter than the input.
    std::vector<int> minutes{1430, 100, 100, 1435, 1438};
    EnforceMinGap(minutes, DefaultMinGapMinutes, DefaultDurationMinutes);
    EXPECT_EQ(minutes, (std::vector<int>{100, 115, 1430}));

    std::vector<int> none;
    EnforceMinGap(none, DefaultMinGapMinutes, DefaultDurationMinutes);
    EXPECT_TRUE(none.empty());
}

TEST(BotDay, ADaySpreadOverOnlyOneEndIsDrawnAgain) {
    struct Case {
        LeaderBoardPlayerRole role;
        std::vector<int> minutes;
        bool acceptable;
    };
    // A single update needs no spread, but several must span enough of the day: 110 minutes is too
    // little, 120 will do. The pair 10 and 170 spans 160 and still fails, because both are early.
    const Case cases[] = {
        {Competitive, {500}, true},
        {Competitive, {10, 170}, false},     // all early
        {Competitive, {1300, 1440}, false},  // all late
        {Competitive, {500, 610}, false},    // too close together
        {Competitive, {500, 620}, true},
        {Endgame_Sprinter, {1300, 1440}, true},  // a sprinter may keep it all to the end
        {Endgame_Sprinter, {10, 170}, false},
        {Passive, {170, 1300}, true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(IsSpreadAcceptable(test.role, test.minutes, DefaultDurationMinutes), test.acceptable)
            << static_cast<int>(test.role) << " " << test.minutes.front();
}

TEST(BotDay, APatternClimbsWithinTheDayAndItsRolesBounds) {
    // This replaces the shared generator, so the same 50 days are drawn on each run and a failure
    // can be repeated.
    Random() = RandomGenerator(7);
    // Two roles appear twice, so results are matched to roles by position and not looked up by
    // role.
    const std::vector<LeaderBoardPlayerRole> roles{Competitive, Aggressive, Aggressive,  Endgame_Sprinter, Passive,
                                                   Passive,     Churner,    Late_Joiner, Random_Rival};
    for (int day = 0; day < 50; ++day) {
        const auto patterns = GenerateForRolesCumulative(roles);
        ASSERT_EQ(patterns.size(), roles.size());
        for (std::size_t bot = 0; bot < roles.size(); ++bot) {
            EXPECT_EQ(patterns[bot].first, roles[bot]);
            const DayPattern& pattern = patterns[bot].second;
            // Only an upper bound holds, since updates pushed past the end of the day are lost.
            EXPECT_LE(Count(pattern), roles[bot] == Aggressive ? 9 : 8);
            for (std::size_t i = 0; i < pattern.size(); ++i) {
                EXPECT_GE(pattern[i].minute, 1);
                EXPECT_LE(pattern[i].minute, DefaultDurationMinutes);
                if (i == 0) continue;
                EXPECT_GE(pattern[i].minute - pattern[i - 1].minute, DefaultMinGapMinutes);
                // Scores are running totals, so they may stand still but not fall.
                EXPECT_GE(pattern[i].cumulativeScore, pattern[i - 1].cumulativeScore);
            }
        }
    }
    // Even a forced count of 3 is a ceiling for the same reason.
    const DayPattern forced = GenerateDayPattern(Competitive, DefaultDurationMinutes, DefaultMinGapMinutes, 3);
    EXPECT_LE(forced.size(), 3u);
    for (const DayUpdate& update : forced) EXPECT_GE(update.cumulativeScore, 8);
}

TEST(RaceWaves, HealthGrowsInFourStretchesAndTheIntervalStopsShrinkingAtTheTenthWave) {
    struct Case {
        int index;
        float health;
        float interval;
    };
    // Health grows by 1.6 a wave up to index 7, 2.25 up to 12, 2.5 up to 16 and 3 after that:
    // 26.8435 x 2.25^2 is 135.895 at index 9. The interval is divided by 1.15 each wave until
    // index 9.
    const Case cases[] = {{0, 1, 1},
                          {1, 1.6f, 0.8696f},
                          {4, 6.5536f, 0.5718f},
                          {7, 26.8435f, 0.3759f},
                          {9, 135.895f, 0.2843f},
                          {12, 1547.93f, 0.2843f},
                          {16, 60466.2f, 0.2843f},
                          {19, 1632590, 0.2843f}};
    for (const Case& test : cases) {
        // The ratio is compared, not the difference, because the values run from 1 to over a
        // million and no single absolute tolerance would suit both.
        EXPECT_NEAR(EndlessWaveSpawner::GetWaveHealthMultiplier(test.index) / test.health, 1, 1e-4f) << test.index;
        EXPECT_NEAR(EndlessWaveSpawner::GetWaveSpawnRateMultiplier(test.index), test.interval, 1e-4f) << test.index;
    }
    // Each stretch starts where the one before it ends.
    EXPECT_NEAR(EndlessWaveSpawner::GetWaveHealthMultiplier(7) / EndlessWaveSpawner::GetWaveHealthMultiplier(6), 1.6f,
                1e-4f);
}

TEST(RaceWaves, OffersNoFrostAndOnlyTheFirstLevelsOfTheWave) {
    const SkillPanelConfig config = EndlessWaveSpawner::WaveSkillConfig();
    ASSERT_EQ(config.filters.size(), 2u);
    EXPECT_EQ(config.filters[0].family, "frost");
    EXPECT_EQ(config.filters[0].maxLevel, 0);
    EXPECT_EQ(config.filters[1].family, "Wave");
    EXPECT_EQ(config.filters[1].maxLevel, 2);
}

TEST(RaceResult, PlacesReadAsOrdinals) {
    // Places 11, 12 and 13 take TH despite their last digit, and 111 shows that the last two
    // digits decide this, not the whole number.
    const std::pair<int, const char*> cases[] = {
        {0, "1<size=80%>ST</size>"},   {1, "2<size=80%>ND</size>"},   {2, "3<size=80%>RD</size>"},
        {3, "4<size=80%>TH</size>"},   {10, "11<size=80%>TH</size>"}, {11, "12<size=80%>TH</size>"},
        {12, "13<size=80%>TH</size>"}, {20, "21<size=80%>ST</size>"}, {110, "111<size=80%>TH</size>"},
    };
    for (auto [order, text] : cases) EXPECT_EQ(EndlessWavePopUp::GetOrdinalString(order), text);
}

TEST(RaceCost, TheFirstRunIsFreeAndEachFurtherOneDearer) {
    EXPECT_EQ(EndlessWaveManager::CostOf(0), 0);
    EXPECT_EQ(EndlessWaveManager::CostOf(1), 50);
    EXPECT_EQ(EndlessWaveManager::CostOf(2), 75);
    EXPECT_EQ(EndlessWaveManager::CostOf(3), 100);
    // Only a spoilt save holds these.
    EXPECT_EQ(EndlessWaveManager::CostOf(-3), 0);
    // The price rises by 25 a run, which would overflow here; it has to stop at the largest int
    // and not wrap to a negative price.
    EXPECT_EQ(EndlessWaveManager::CostOf(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(EndlessWaveManager::DistributeCards(10, 2), (std::vector<int>{5, 5}));
    // What does not divide evenly goes to the front: 10 over 3 is 3 each, and the card left over
    // makes the first share 4.
    EXPECT_EQ(EndlessWaveManager::DistributeCards(10, 3), (std::vector<int>{4, 3, 3}));
    EXPECT_EQ(EndlessWaveManager::DistributeCards(5, 1), (std::vector<int>{5}));
}

}  // namespace
