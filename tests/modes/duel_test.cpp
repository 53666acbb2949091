#include <limits>

#include "breakables/balls/brekable.h"
#include "breakables/breakable_size.h"
#include "core/economy/economy_manager.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "drive/bot/bot.h"
#include "drive/screen.h"
#include "engine/physics/body.h"
#include "engine/storage/save.h"
#include "loadout/abilities/ability.h"
#include "loadout/abilities/ability_manager.h"
#include "modes/duel/ai_opponent.h"
#include "modes/duel/enemy_ai.h"
#include "modes/duel/pvp_game_controller.h"
#include "modes/duel/pvp_mode_manager.h"
#include "modes/duel/pvp_spawner.h"
#include "plane/control/plane_gameplay_area.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_collider_controller.h"
#include "plane/health/plane_health_controller.h"
#include "plane/stats/plane_stat_controller.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "skills/skill_manager.h"
#include "support/game_test.h"

namespace {

constexpr float kLongestDuel = 260;  // with the pauses that wait for the rival

// A player who has reached the duel, on its period's panel, with one period already used.
class DuelTest : public GameTest {
protected:
    void OpenPeriodPanel(int levelIndex = 4) {
        game.Set("LevelIndex", levelIndex);
        game.Set("FirstChapterAutoEntry", 1);
        game.Set("PVPOnboardingShown", 1);
        game.Launch();
        Bot(game).ClearTheWay();
        game.TapWhenReady("DuelButton");
        game.StepFrames(2);
    }

    void StartFight(float rivalStrength = 1, int levelIndex = 4) {
        OpenPeriodPanel(levelIndex);
        game.TapWhenReady("StartPeriod");
        PVPModeManager& period = *Scenes::Find<PVPModeManager>();
        for (float& factor : period.enemyDPSMultipliers) factor *= rivalStrength;
        game.TapWhenReady("Fight");
        game.StepUntil([] { return PVPGameController::Instance()->initiliazed; }, 15);
    }

    static void MakeUntouchable(const Ref<SceneObject>& plane) {
        plane->Get<PlaneColliderController>()->DisableContacts();
    }

    // A rival that can hardly get out of the way, nor clear its way, is soon shot down.
    static void ShootDownTheRival(Driver& game) {
        MakeUntouchable(Planes().playerPlaneTransform);
        Scenes::Find<EnemyAI>()->moveSpeed = 1;
        Planes().enemyPlaneTransform->Get<PlaneStatController>()->BaseValue(StatType::DAMAGE) = 0.001f;
        Bot(game).PlayUntil([] { return OpponentHealth() <= 0; }, kLongestDuel);
    }

    static PVPModeData Period() { return PVPModeData::FromText(Save::GetString("PVPModeData")); }
    static GameStatus Status() { return GameManager::Instance()->gameStatus; }
    static Item& Coins() { return EconomyManager::Instance()->GetItem(ItemType::Coin); }
    static const PlaneLocator& Planes() { return *PlaneLocator::Instance(); }
    static int OpponentHealth() { return Planes().enemyPlaneTransform->Get<PlaneHealthController>()->currentHealth; }
};

TEST_F(DuelTest, TheFirstPeriodIsFreeAndTheNextCostsGems) {
    OpenPeriodPanel();
    EXPECT_FALSE(game.Shows("200"));
    game.TapWhenReady("StartPeriod");
    EXPECT_TRUE(Period().isActive);
    EXPECT_TRUE(game.CanTap("Fight"));
    EXPECT_EQ(game.TextAt("ModeTimer"), "60m:00s");

    // An hour later the open panel notices the end by itself, and after the cooldown it offers a paid start.
    game.clock.Advance(TimeSpan::FromHours(1));
    game.Step(1.5f);
    EXPECT_FALSE(Period().isActive);
    EXPECT_TRUE(game.Shows("The period has ended."));
    game.clock.Advance(TimeSpan::FromHours(8));
    game.Step(1.5f);
    EXPECT_EQ(Period().cooldownEndTime, 0);
    EXPECT_TRUE(game.Shows("200"));
    EXPECT_FALSE(game.CanTap("StartPeriod"));  // 199 gems would not do either
}

TEST_F(DuelTest, APeriodAtItsLimitClosesWhenItsPanelOpensAndSaysWhy) {
    struct Case {
        int wins, fails;
        const char* message;
    };
    for (const Case& c : {Case{10, 0, "All rewards claimed!"}, Case{2, 3, "Three losses: the period is over."}}) {
        const std::int64_t now = game.clock.TrueUtc().UnixSeconds();
        game.Set("PVPModeData",
                 PVPModeData{.isActive = true, .winCount = c.wins, .failCount = c.fails, .modeStartTime = now - 60}
                     .ToText());
        OpenPeriodPanel();
        EXPECT_TRUE(game.Shows(c.message)) << c.message;
        EXPECT_FALSE(game.CanTap("Fight"));
        EXPECT_FALSE(Period().isActive);
        EXPECT_NEAR(static_cast<double>(Period().cooldownEndTime - now), 8 * 3600, 5);
        game.Quit();
    }
}

TEST_F(DuelTest, ARivalShotDownIsAWinWhoseRewardIsPaidOnceThoughTheGameIsKilledJustAfterTheClaim) {
    game.Set("WinStreak", 1);
    StartFight();
    ShootDownTheRival(game);
    ASSERT_EQ(OpponentHealth(), 0);
    game.StepUntil([&] { return game.CanTap("Claim"); }, 10);
    EXPECT_TRUE(game.Shows("VICTORY"));
    EXPECT_TRUE(game.Shows("DEAD"));
    EXPECT_TRUE(Screen::IsShown("CoinCounter"));  // where the won coins will fly
    EXPECT_EQ(Period().winCount, 1);
    EXPECT_EQ(Save::GetInt("WinStreak"), 2);

    const int reward = RoundToInt(PlaneUpgradeControllerABV::Instance()->GetAvgCost());
    const float coins = Coins().Amount();
    game.Tap("Claim");
    game.StepFrames(3);
    game.Kill();
    game.Launch();
    game.Step(1);
    EXPECT_EQ(Coins().Amount(), coins + static_cast<float>(reward));
    EXPECT_FALSE(Save::Has(PVPModeManager::kUnpaidRewardKey));
}

TEST_F(DuelTest, AWinLeftOnItsPanelIsPaidAtTheNextStartAndOnlyThen) {
    StartFight();
    ShootDownTheRival(game);
    game.StepUntil([&] { return game.CanTap("Claim"); }, 10);
    const float coins = Coins().Amount();
    const int reward = RoundToInt(PlaneUpgradeControllerABV::Instance()->GetAvgCost());
    game.Kill();

    game.Launch();
    game.StepFrames(2);
    EXPECT_EQ(Coins().Amount(), coins + static_cast<float>(reward));
    game.Restart();
    game.StepFrames(2);
    EXPECT_EQ(Coins().Amount(), coins + static_cast<float>(reward));
}

TEST_F(DuelTest, TheCardsOfASlotAreGrantedAsWellAsShown) {
    const PVPRewardData cards{.amount = 0, .cardKeys = {"Module_0_cardCount"}, .cardAmounts = {5}};
    game.Set(PVPModeManager::kUnpaidRewardKey, cards.ToText());
    game.Launch();
    game.StepFrames(2);
    EXPECT_EQ(Save::GetInt("Module_0_cardCount"), 5);
    EXPECT_FALSE(Save::Has(PVPModeManager::kUnpaidRewardKey));
}

TEST_F(DuelTest, APlaneThatNeverDodgesLosesALifeButNotTheWinStreak) {
    game.Set("WinStreak", 1);
    StartFight();
    game.StepUntil([] { return Status() != GameStatus::GAME; }, kLongestDuel);
    game.StepUntil([&] { return game.CanTap("Continue"); }, 10);
    EXPECT_TRUE(game.Shows("DEFEAT"));
    EXPECT_EQ(Period().failCount, 1);
    EXPECT_EQ(Save::GetInt("WinStreak"), 1);

    game.Tap("Continue");
    game.StepUntil([] { return Status() == GameStatus::MENU; });
    game.Step(1);
    Bot(game).ClearTheWay();
    game.TapWhenReady("DuelButton");
    game.StepFrames(2);
    EXPECT_TRUE(game.CanTap("Fight"));
    EXPECT_EQ(Period().failCount, 1);
}

// Every card is taken on both sides, so that nothing is left to offer between the waves: the duel goes on regardless.
TEST_F(DuelTest, WavesFollowOneAnotherWhenNoCardIsLeftToOffer) {
    StartFight();
    MakeUntouchable(Planes().playerPlaneTransform);
    MakeUntouchable(Planes().enemyPlaneTransform);
    SkillManager& skills = *SkillManager::Instance();
    skills.takenSkillCards = skills.allSkillCards;
    AISkillController& rival = *Scenes::Find<AISkillController>();
    rival.takenSkillCards = rival.skillCards;

    bool offered = false;
    EXPECT_TRUE(game.TryStepUntil(
        [&] {
            offered = offered || game.Shows("CHOOSE A SKILL");
            return PVPSpawner::Instance()->currentWaveIndex >= 3;
        },
        90));
    EXPECT_FALSE(offered);
    EXPECT_EQ(rival.takenSkillCards.size(), rival.skillCards.size());
}

// Far enough into the campaign for frost and the later waves, which the duel keeps out of its offers. A reroll would
// draw from every family, but the duel never sells one.
TEST_F(DuelTest, TheDuelsOffersKeepToItsCardsAndSellNoReroll) {
    StartFight(1, 10);
    MakeUntouchable(Planes().playerPlaneTransform);
    MakeUntouchable(Planes().enemyPlaneTransform);
    game.StepUntil([&] { return game.Shows("CHOOSE A SKILL"); }, 60);
    game.Step(0.5f);
    EXPECT_FALSE(game.CanTap("ReRoll"));
    EXPECT_FALSE(game.CanTap("TakeAll"));
    const SkillPanelConfig duel = PVPSpawner::DuelSkillConfig();
    for (const auto& card : SkillManager::Instance()->selectedSkillCards)
        EXPECT_FALSE(duel.ShouldExclude(*card, card->Level())) << card->name;
}

// An ability equipped for the campaign stays out of the duel, and so do both of its gauges.
TEST_F(DuelTest, TheDuelIsFoughtWithoutTheAbilityOrItsGauges) {
    game.Set("equippedability", "Shockwave");
    StartFight(1, 6);
    const AbilityManager& abilities = *AbilityManager::Instance();
    ASSERT_TRUE(abilities.equippedAbility);
    EXPECT_FALSE(abilities.abilitySlider->ActiveSelf());
    EXPECT_FALSE(abilities.abilityLockSlider->ActiveSelf());
    EXPECT_FALSE(Planes().playerPlaneTransform->GetInChildren<Ability>());
}

// Between campaign runs the bot meets the duel's introduction, opens its free period and fights one duel to its end.
TEST_F(DuelTest, TheBotFightsADuelBetweenRunsThroughTheMenu) {
    game.Set("LevelIndex", 4);
    game.Set("FirstChapterAutoEntry", 1);
    game.Launch();
    Bot(game).DoChores();
    EXPECT_TRUE(Period().isActive);
    EXPECT_EQ(Period().winCount + Period().failCount, 1);
    EXPECT_FALSE(Save::Has(PVPModeManager::kUnpaidRewardKey));
    EXPECT_EQ(Status(), GameStatus::MENU);
}

// A spoilt level is read as the campaign reads it, so the rival's level, a couple either side of the player's, cannot
// run past the end of an int.
TEST_F(DuelTest, ARivalMeetsASpoiltLevelAsTheCampaignReadsIt) {
    StartFight(1, std::numeric_limits<int>::max());
    EXPECT_EQ(PVPModeManager::PlayerLevel(), LevelManager::Level());
    EXPECT_NEAR(Scenes::Find<PVPModeManager>()->enemyLevel, 1'000'000, 2);
}

// A ball is worth shooting when it is below the rival, in line with it, slow and weak; one level with it is worth
// nothing. The rival stands still meanwhile, so that only the ball decides.
TEST_F(DuelTest, TheRivalScoresABallByHowWellItCanBeShot) {
    StartFight();
    game.Step(2);  // the spawner starts the rival
    EnemyAI& rival = *Scenes::Find<EnemyAI>();
    rival.currentState = AIState::Stop;
    Planes().enemyPlaneTransform->SetPosition({0, 4, 0});
    Ref<SceneObject> object = ObjectPooler::Instance()->SpawnFromPool(PoolTagOf(BreakableSizeType::SMALL), {});
    Ref<Brekable> ball = object->Get<Brekable>();
    ball->currentHealth = 20;
    struct Case {
        Vec3 at;
        Vec2 velocity;
        float averageHealth, score;
    };
    for (const Case& c :
         {Case{{0, -1, 0}, {}, 20, 6.5f},  // 1 + 1 + 2 + 0.5 + 2
          Case{{0.5f, 1.5f, 0}, {}, 20, 1.5f + 1 + 0.5f + 2}, Case{{0, 2, 0}, {0, 9.9f}, 10, 1.4f + 2 + 0.05f + 1},
          Case{{0, 4, 0}, {}, 20, -10}, Case{{3, 6, 0}, {}, 20, -10}}) {
        object->SetPosition(c.at);
        ball->rb->velocity = c.velocity;
        EXPECT_NEAR(rival.ScoreBreakable({ball, 0.2f, ball->rb}, c.averageHealth), c.score, 1e-4f)
            << c.at.x << "," << c.at.y;
    }
}

// Neither plane can be hurt, so the clock decides; the rival aims, dodges and takes cards on its way.
TEST_F(DuelTest, TheClockDecidesOnScoreAgainstARivalThatAimsDodgesAndTakesCards) {
    StartFight(0.6f);
    MakeUntouchable(Planes().playerPlaneTransform);
    MakeUntouchable(Planes().enemyPlaneTransform);
    bool dodged = false;
    const Bounds half = Planes().enemyPlaneTransform->Get<PlaneGameplayArea>()->Bounds();
    const float radius = Scenes::Find<EnemyAI>()->enemyRadius;
    bool keptToItsHalf = true;
    float leftmost = 1000;
    float rightmost = -1000;
    Bot(game).PlayUntil(
        [&] {
            dodged = dodged || Scenes::Find<EnemyAI>()->currentState == AIState::Evading;
            const Vec3 at = Planes().enemyPlaneTransform->Position();
            keptToItsHalf = keptToItsHalf && at.y >= half.min.y + radius - 1e-3f &&
                            at.y <= half.max.y - radius + 1e-3f && at.x >= half.min.x + radius - 1e-3f &&
                            at.x <= half.max.x - radius + 1e-3f;
            leftmost = std::min(leftmost, at.x);
            rightmost = std::max(rightmost, at.x);
            return false;
        },
        kLongestDuel);
    const PVPGameController& duel = *PVPGameController::Instance();
    EXPECT_GT(duel.enemyScoreValue, 0);
    EXPECT_GT(duel.playerScoreValue, duel.enemyScoreValue);
    EXPECT_TRUE(dodged);
    EXPECT_FALSE(Scenes::Find<AISkillController>()->takenSkillCards.empty());
    EXPECT_NEAR((Planes().enemyPlaneTransform->Rotation() * kUp).y, -1, 1e-5f);  // it faces down

    // It weaves across its half and never leaves it.
    EXPECT_TRUE(keptToItsHalf);
    EXPECT_GT(rightmost - leftmost, 0.5f * half.Size().x);

    game.StepUntil([&] { return game.CanTap("Claim"); }, 10);
    EXPECT_TRUE(game.Shows("VICTORY"));
    EXPECT_FALSE(game.Shows("DEAD"));
    EXPECT_EQ(Period().winCount, 1);
}

}  // namespace
