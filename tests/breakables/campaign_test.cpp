/*
 * Checks the balance formulas on their own, then plays campaign levels from launch to win or loss.
 * StartLevel enters a level and starts the spawner, BeatBoss waits for the stage's boss and kills
 * it, and BaseHealthAfterRelaunch reads how hard the balls become after a restart. Saved values
 * outlive game.Quit, and several tests depend on that to see what one run leaves for the next.
 */
#include "bosses/boss.h"
#include "breakables/balls/special_breakables.h"
#include "breakables/enemies/custom_enemies.h"
#include "breakables/spawning/level_balance.h"
#include "breakables/spawning/stage_progress_bar.h"
#include "content/breakables/level_catalogue.h"
#include "core/economy/currency_drop_manager.h"
#include "core/economy/economy_manager.h"
#include "engine/ui/slider.h"
#include "skills/trade/devil_trade_manager.h"
#include "support/quiet_level_test.h"

namespace {

// With 10 as the player's figure, health 5 is raised to 11, the floor of 1.1 times that figure.
// The cap of 3 times, 30, starts at level 75: at 74 a health of 50 still passes unchanged.
TEST(LevelBalance, HealthHasAFloorAndLateInTheCampaignACap) {
    EXPECT_FLOAT_EQ(HealthFittedToPlayer(5, 10, 3), 11);
    EXPECT_FLOAT_EQ(HealthFittedToPlayer(50, 10, 74), 50);
    EXPECT_FLOAT_EQ(HealthFittedToPlayer(50, 10, 75), 30);
}

// The second argument picks the kind of easing and the third is the number of upgrades. In the
// first kind four upgrades take 0.24 off 1.3; ten stop at the lower bound of 0.9, and a start of
// 1.8 is held to 1.5 even with none.
TEST(LevelBalance, UpgradesEaseALevelWithinBounds) {
    EXPECT_FLOAT_EQ(EaseFactor(1.3f, 1, 4), 1.06f);
    EXPECT_FLOAT_EQ(EaseFactor(1.3f, 2, 4), 1.15f);
    EXPECT_FLOAT_EQ(EaseFactor(1.3f, 1, 10), 0.9f);
    EXPECT_FLOAT_EQ(EaseFactor(1.8f, 1, 0), 1.5f);
}

// The pairs sit on the edges of the boosts: tier 15 has none at level 7 and 1.35 at 8, tier 22
// none at 43 and 1.2 at 44.
TEST(LevelBalance, SomeTiersAreBoostedAtSomeLevels) {
    const struct {
        int level, tier;
        float boost;
    } cases[] = {{7, 15, 1},  {8, 15, 1.35f}, {10, 22, 1.2f}, {9, 31, 1},      {11, 15, 1},
                 {43, 22, 1}, {44, 22, 1.2f}, {73, 31, 1.1f}, {74, 31, 1.15f}, {74, 16, 1}};
    for (const auto& each : cases) EXPECT_EQ(TierBoost(each.level, each.tier), each.boost) << each.level;
}

class CampaignTest : public QuietLevelTest {
protected:
    void StartLevel(int levelIndex) {
        EnterLevel(levelIndex);
        // The manager is set after EnterLevel and before the spawner starts, so that the first
        // stage already runs with it.
        DevilTradeManager::Instance()->unlockLevel = std::numeric_limits<int>::max();  // no trade between the stages
        Spawner().StartSpawn();
    }

    void BeatBoss() {
        // A boss may be present before it can be hurt, so waiting for currentBoss alone would
        // waste the blow.
        game.StepUntil([] { return Spawner().currentBoss && Spawner().currentBoss->bossCanGetHit; }, 90);
        Spawner().currentBoss->Hit(1e30f, {});
    }

    float BaseHealthAfterRelaunch() {
        // Base health is worked out as a level starts, so a changed save or remote value shows
        // only after a full relaunch.
        game.Quit();
        StartLevel(4);
        return Spawner().baseHealth;
    }
};

// The backfill of boss cells counts on these numbers.
TEST_F(CampaignTest, LevelsHaveOneThenTwoThenThreeStages) {
    const std::vector<LevelEntry> levels = ReadLevels();
    for (int index = 0; index < Count(levels); ++index) {
        const DifficultySO& difficulty = *levels[index].difficulty;
        // Gives 1, 2, 3 and then 3 for every later level.
        EXPECT_EQ(Count(difficulty.stageTimers), std::min(index + 1, 3)) << index;
        EXPECT_TRUE(index >= 2 || !difficulty.isLoopAvaible);
    }
}

TEST_F(CampaignTest, EachStageEndsWithItsBossAndTheLastOneWinsTheLevel) {
    StartLevel(1);
    const std::vector<float> stages = Spawner().stageTimers;
    game.Step(1.9f);
    EXPECT_TRUE(Balls().empty());
    game.Step(0.2f);
    EXPECT_EQ(Balls().size(), 1u);

    // With the 2.1 s already played this stops 3.1 s short of the stage's length, before the
    // warning. The next step ends 0.1 s short of it, with the warning up and no boss yet.
    game.Step(stages[0] - 5.2f);
    EXPECT_FALSE(Spawner().isBossActive);
    game.Step(3);
    EXPECT_TRUE(game.Shows("WARNING"));
    EXPECT_FALSE(Spawner().currentBoss);
    game.Step(2.5f);
    ASSERT_TRUE(Spawner().currentBoss);
    EXPECT_FALSE(game.Shows("WARNING"));
    // The bar covers the whole level, so at the first boss it stands at the first stage's share of
    // both.
    EXPECT_FLOAT_EQ(Spawner().progressBar->progressFill->Value(), stages[0] / (stages[0] + stages[1]));

    int stageChanges = 0;
    Spawner().OnStageChanged.Add(&Spawner(), [&] { ++stageChanges; });
    BeatBoss();
    // The next stage starts 2 s after the boss falls. This step ends 0.2 s before its boss is due
    // and the following one 0.2 s after.
    game.Step(2 + stages[1] - 0.2f);
    EXPECT_FALSE(Spawner().currentBoss);
    game.Step(0.4f);
    EXPECT_TRUE(Spawner().currentBoss);

    BeatBoss();
    game.Step(1.9f);
    EXPECT_EQ(GameManager::Instance()->gameStatus, GameStatus::GAME);
    game.Step(0.2f);
    EXPECT_EQ(GameManager::Instance()->gameStatus, GameStatus::SUCCESS);
    // The event marks the passage from one stage to the next; winning the level does not raise it.
    EXPECT_EQ(stageChanges, 1);
    EXPECT_EQ(Save::GetInt("WinCount"), 1);
}

TEST_F(CampaignTest, ABossPaysItsCellOnlyOnce) {
    // The same save is used for both runs, so the second win over the same boss must pay nothing.
    for (float cells : {1.0f, 0.0f}) {
        StartLevel(0);
        BeatBoss();
        EXPECT_EQ(CurrencyDropManager::Instance()->spawnedBCCurrency, cells);
        game.Quit();
    }
}

TEST_F(CampaignTest, WinsHardenTheBallsAndALossUndoesTwoAndStopsThem) {
    const float fresh = BaseHealthAfterRelaunch();
    game.Set("WinCount", 3);
    const float hardened = BaseHealthAfterRelaunch();
    // Three wins multiply the health by the hardness value three times over.
    EXPECT_NEAR(hardened / fresh, std::pow(Spawner().hardnessIncreaseValue, 3), 1e-4);

    GameManager::Instance()->Fail(0);
    game.Step(60);
    // The loss takes two of the three wins back.
    EXPECT_EQ(Save::GetInt("WinCount"), 1);
    EXPECT_TRUE(Balls().empty());
    EXPECT_FALSE(Spawner().isBossActive);
}

TEST_F(CampaignTest, UpgradesBoughtSinceTheFirstTryEaseTheLevel) {
    const float plain = BaseHealthAfterRelaunch();
    game.SetRemote("EaseLevelOnUpgrade", Json::Object({{"isEnabled", true}, {"type", 1}}));
    // The first launch with easing on counts as the first try, so upgrades are counted from 7.
    // With none bought since, the level is harder than plain.
    game.Set("PlaneUpgradeCount", 7);
    EXPECT_GT(BaseHealthAfterRelaunch(), plain);
    // Five more upgrades bring the factor down to 1, which is the plain health again.
    game.Set("PlaneUpgradeCount", 12);
    EXPECT_FLOAT_EQ(BaseHealthAfterRelaunch(), plain);
}

TEST_F(CampaignTest, SpecialBallsComeOnlyFromTheirFirstLevelOn) {
    for (int level : {0, 2}) {
        StartLevel(level);
        // Only the first kind of special ball stays in the list, so whatever comes is the one
        // searched for below.
        Spawner().specialBrekables.resize(1);
        EconomyManager::Instance()->baseLevelCoin = 1e6f;  // the level has coins left to give
        bool seen = false;
        for (int second = 0; second < 120; ++second) {
            seen = seen || Scenes::Find<CurrencyBreakable>();
            // Bosses have to be beaten along the way, or the level would stay at its first one.
            if (Spawner().currentBoss) BeatBoss();
            game.Step(1);
        }
        EXPECT_EQ(seen, level == 2);
        game.Quit();
    }
}

TEST_F(CampaignTest, TheRollBringsThreeSpinnerBallsAtMostAndAModuleMore) {
    StartLevel(2);
    for (int roll = 0; roll < 40; ++roll) Spawner().SpecialBreakableSpawn();
    EXPECT_EQ(Count(Scenes::FindAll<QuestionMarkBreakable>()), 3);
    // The direct call does not look at the limit of three that the roll keeps to.
    Spawner().SpawnSpinnerBall();
    EXPECT_EQ(Count(Scenes::FindAll<QuestionMarkBreakable>()), 4);
}

// Runs one after another, each with its own reload of the scene.
TEST_F(CampaignTest, TheFirstCustomEnemyOfALevelComesFiveToFifteenSecondsIn) {
    constexpr float kFrame = 1.0f / Driver::kFramesPerSecond;
    StartLevel(1);
    std::vector<float> arrivals;
    for (int run = 0; run < 12; ++run) {
        float waited = 0;
        // The 20 s limit ends the wait if no enemy comes, and such a run then fails the upper
        // bound of 15.
        for (; !Scenes::Find<CustomEnemy>() && waited < 20; waited += kFrame) game.StepFrames(1);
        arrivals.push_back(waited);
        GameManager::Instance()->Fail(0);
        GameManager::Instance()->RestartScene();
        game.StepFrames(2);
        PlayQuietly();
        Spawner().StartSpawn();
    }
    for (float arrival : arrivals) {
        EXPECT_GE(arrival, 5);
        // Time is counted in whole frames, so an arrival at exactly 15 s may be noticed one frame
        // late.
        EXPECT_LE(arrival, 15 + kFrame);
    }
    // The delay has to be drawn anew after each reload; a repeated one would give a spread near 0.
    EXPECT_GT(std::ranges::max(arrivals) - std::ranges::min(arrivals), 5) << testing::PrintToString(arrivals);
}

TEST_F(CampaignTest, ALevelBeyondTheCatalogueCanBeWon) {
    StartLevel(200);
    for (int stage = 0; stage < 3; ++stage) BeatBoss();
    // The win follows the last boss by 2 s.
    game.Step(2.1f);
    EXPECT_EQ(GameManager::Instance()->gameStatus, GameStatus::SUCCESS);
}

}  // namespace
