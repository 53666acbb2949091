#include "breakables/bridge/dome_bridge_wall.h"
#include "breakables/enemies/custom_enemy_spawner.h"
#include "breakables/snake/snake_breakable.h"
#include "breakables/snake/snake_spawner.h"
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/wall/wall_spawner.h"
#include "drive/bot/bot.h"
#include "plane/health/plane_collider_controller.h"
#include "services/services.h"
#include "support/campaign_run_test.h"

namespace {

constexpr int kSnakeLevel = 5;
constexpr int kWallLevel = 8;
constexpr int kBridgeLevel = 9;
constexpr float kStrength = 1e5f;  // times the damage of the plane's shots: each destroys what it touches

class LevelVariants : public CampaignRunTest, public Tracked {
protected:
    void Enter(int levelIndex) {
        OpenMenuAt(levelIndex);
        normalDamage = Stats().BaseValue(StatType::DAMAGE);
        ListenForLosses();
        PressPlay();
    }

    // The same level once more, in a new launch.
    void EnterAgain(int levelIndex) {
        game.Set("LevelIndex", levelIndex);
        game.Restart();
        CloseMenuOffers();
        ListenForLosses();
        PressPlay();
    }

    // Again after each launch.
    void ListenForLosses() {
        failScores.clear();
        Services::Sdk().OnGameFinishedEvent.Add(this, [this](const GameFinishedParameters& report) {
            if (!report.status) failScores.push_back(report.score);
        });
    }

    // A strong player, who picks the cards on offer. The level fits its balls to the player's shots at the first
    // touch, so the shots grow stronger only after it.
    void PlayToTheEnd() {
        game.TapAt({0.5f, 0.2f});
        Stats().BaseValue(StatType::DAMAGE) = kStrength * normalDamage;
        EXPECT_TRUE(Bot(game).FinishRun());
        game.Step(2);
    }

    // A harmless plane, untouched by anything but the level's own way of losing.
    void WaitUntilLost(std::string_view reviveChoice = "Decline") {
        Stats().BaseValue(StatType::DAMAGE) = 0.001f;
        game.TapAt({0.5f, 0.2f});
        game.StepUntil([&] { return Status() != GameStatus::GAME || game.CanTap(reviveChoice); }, 300);
        if (game.CanTap(reviveChoice)) game.Tap(reviveChoice);
        game.Step(5);
    }

    static void ExpectEveryStagePaid(int levelIndex) {
        for (int stage = 0; stage < 3; ++stage)
            EXPECT_EQ(Save::GetInt(fmt::format("Level_{}_stage_{}_completed", levelIndex, stage)), 1) << stage;
    }

    std::vector<float> failScores;
    float normalDamage = 0;
};

TEST_F(LevelVariants, ASnakeShotToPiecesWinsAndLeadsOn) {
    Enter(kSnakeLevel);
    EXPECT_EQ(GameManager::Instance()->gameType, GameType::SNAKE);
    PlayToTheEnd();
    EXPECT_TRUE(game.Shows("VICTORY"));
    ExpectEveryStagePaid(kSnakeLevel);
    const float coins = Coins().Amount();
    LeaveResults();
    EXPECT_GT(Coins().Amount(), coins);
    EXPECT_EQ(game.TextAt("PlayButton/Face/Level"), fmt::format("Level {}", kSnakeLevel + 2));
}

TEST_F(LevelVariants, ASnakeThatReachesThePlaneEndsTheRunWithTheShareThatWasShot) {
    Enter(kSnakeLevel);
    game.TapAt({0.5f, 0.2f});
    game.Step(4);
    EXPECT_EQ(Health().maxHealth, 1);
    std::vector<Ref<SnakeBreakable>> segments = Scenes::FindAll<SnakeBreakable>();
    for (int i = 0; i < 3; ++i) segments.at(i)->Hit(1e30f, {});
    WaitUntilLost();
    EXPECT_TRUE(game.Shows("DEFEAT"));
    ASSERT_EQ(failScores.size(), 1u);
    EXPECT_EQ(failScores.front(), TruncateToInt(100.0f * 3 / static_cast<float>(SnakeSpawner::Instance()->ballCount)));
    LeaveResults();
    EXPECT_EQ(game.TextAt("PlayButton/Face/Level"), fmt::format("Level {}", kSnakeLevel + 1));
}

TEST_F(LevelVariants, ARevivedPlaneMeetsTheSnakeAgainAndCanStillWin) {
    Enter(kSnakeLevel);
    WaitUntilLost("WatchAd");
    EXPECT_EQ(Status(), GameStatus::GAME);
    EXPECT_EQ(Health().currentHealth, 1);
    EXPECT_LE(SnakeSpawner::Instance()->currentDistance, 25);
    PlayToTheEnd();
    EXPECT_TRUE(game.Shows("VICTORY"));
}

TEST_F(LevelVariants, AWallHeldOffToItsEndWinsAndOneThatBreaksThroughLoses) {
    Enter(kWallLevel);
    EXPECT_EQ(GameManager::Instance()->gameType, GameType::WALL);
    PlayToTheEnd();
    EXPECT_TRUE(game.Shows("VICTORY"));
    ExpectEveryStagePaid(kWallLevel);
    LeaveResults();
    EXPECT_EQ(game.TextAt("PlayButton/Face/Level"), fmt::format("Level {}", kWallLevel + 2));

    EnterAgain(kWallLevel);
    WaitUntilLost();
    EXPECT_TRUE(game.Shows("DEFEAT"));
    ASSERT_EQ(failScores.size(), 1u);
    EXPECT_GT(failScores.front(), 0);
    EXPECT_LT(failScores.front(), 100);
}

TEST_F(LevelVariants, ABridgeIsWonLikeAnyLevelAndLostWhenItsDomeGivesWay) {
    Enter(kBridgeLevel);
    Stats().Get<PlaneColliderController>()->DisableContacts();
    // An egg bursts into balls as strong as this plane's fire, which would break the dome whenever the bot let one
    // hatch: the win would hang on the draws.
    BrekableSpawner::Instance()->Get<CustomEnemySpawner>()->KindOf(CustomEnemyType::Egg).prefab = {};
    PlayToTheEnd();
    EXPECT_TRUE(game.Shows("VICTORY"));
    LeaveResults();
    EXPECT_EQ(game.TextAt("PlayButton/Face/Level"), fmt::format("Level {}", kBridgeLevel + 2));

    EnterAgain(kBridgeLevel);
    Stats().Get<PlaneColliderController>()->DisableContacts();
    WaitUntilLost();
    EXPECT_TRUE(game.Shows("DEFEAT"));
    EXPECT_LE(Scenes::Find<DomeBridgeWall>(Include::Inactive)->domeHealth, 0);
    EXPECT_EQ(failScores.size(), 1u);
}

}  // namespace
