/*
 * Tests the boss rush mode from its save keys up to whole fights won through the menu. OpenMenu
 * writes a save and launches, OpenPhase and Fight tap their way into a phase, a bot plays it, and
 * WaitForMenu follows the reload after the result panel. The tests of retuning skip the fight:
 * they create bosses in the menu scene and hand them to the stage modifier directly. Stages and
 * bosses count from zero in code, while texts, keys and widget names may count from one.
 */
#include <gmock/gmock.h>

#include <limits>

#include "bosses/boss.h"
#include "bosses/moves/boss_mini_brekable_spawner.h"
#include "bosses/moves/dashes/boss_dashes.h"
#include "bosses/moves/guards/boss_brekable_healer.h"
#include "bosses/moves/held/boss_held_sets.h"
#include "bosses/moves/held/boss_with_two_arm.h"
#include "bosses/moves/lasers/boss_aimed_lasers.h"
#include "bosses/moves/lasers/boss_laser_patterns.h"
#include "bosses/moves/throwers/boss_big_brain.h"
#include "bosses/moves/throwers/boss_projectile_throwers.h"
#include "bosses/moves/throwers/boss_side_screen_bomber.h"
#include "content/modes/boss_rush.h"
#include "core/economy/economy_manager.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "drive/bot/bot.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/daily/daily_free_reward_frame.h"
#include "modes/boss_rush/vovazuv_protocol_controller.h"
#include "modes/boss_rush/vovazuv_protocol_panels.h"
#include "modes/boss_rush/vovazuv_protocol_save_manager.h"
#include "modes/boss_rush/vovazuv_protocol_spawner.h"
#include "modes/boss_rush/vovazuv_stage_modifier.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_collider_controller.h"
#include "plane/health/plane_health_controller.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "skills/skill_manager.h"
#include "support/game_test.h"

namespace {

using enum VovazuvPhaseType;
namespace Saved = VovazuvProtocolSaveManager;

constexpr int kStages = 7;
// More than the fees of the fights in these tests, so that a fee matters only where a test asks
// for a smaller purse.
constexpr float kManyGems = 100000;

float Balance(ItemType type) {
    return EconomyManager::Instance()->GetItem(type).Amount();
}

// A player who has opened the mode before, in front of the fight page.
class BossRushTest : public GameTest {
protected:
    // With introduced false the key is merely left as it is in the save, so a test that wants the
    // introduction has to delete the key itself. LevelIndex counts from zero: 4 is the player's
    // level 5.
    void OpenMenu(int levelIndex, float gems = kManyGems, bool introduced = true) {
        game.Set("LevelIndex", levelIndex);
        game.Set("FirstChapterAutoEntry", 1);
        if (introduced) game.Set(VovazuvProtocolController::ONBOARDING_SHOWN_KEY, 1);
        KeepLoginCalendarAway();
        game.Set("Gem_Amount", gems);
        game.Launch();
        game.Step(1);
        Bot(game).ClearTheWay();  // whatever the menu offers first
    }

    // The first card has no suffix and the others count from one: stage 1 is BossRushStage[2].
    static std::string StageCard(int stage) {
        return stage == 0 ? std::string("BossRushStage") : fmt::format("BossRushStage[{}]", stage + 1);
    }
    static std::string PhaseButton(int stage, VovazuvPhaseType phase) {
        return fmt::format("{}/Phases/{}", StageCard(stage), GetPhaseTypeString(phase));
    }

    // Must start on the fight page. The pauses of 0.6 seconds let the page and then the popup
    // settle before the next tap.
    void OpenPhase(int stage, VovazuvPhaseType phase) {
        game.TapWhenReady("BossRushButton");
        game.Step(0.6f);
        game.TapWhenReady(PhaseButton(stage, phase));
        game.Step(0.6f);
    }

    // Returns with the fight already running. It does not look at the fee, so a phase that cannot
    // be paid for makes the tap throw.
    void Fight(int stage, VovazuvPhaseType phase) {
        OpenPhase(stage, phase);
        game.Tap("BossRushPhase/Window/Body/Fight");
        game.Step(0.5f);
    }

    // Back in the menu after the reload that every fight ends with.
    void WaitForMenu() {
        game.StepUntil([] { return GameManager::Instance()->gameStatus == GameStatus::MENU; }, 10);
        game.Step(1);
        Bot(game).ClearTheWay();
    }

    // Reads the list from the controller in the scene, so the menu has to be open; at() throws on
    // a stage that does not exist.
    static const VovazuvStageDataSO& Stage(int index) {
        return *Scenes::Find<VovazuvProtocolController>()->stageDataList.at(index);
    }
};

TEST_F(BossRushTest, KeysAndCoinRewardsFollowTheirFormats) {
    EXPECT_EQ(Saved::GetKey(0, Easy, "Done"), "VovazuvProtocol_S0_P0_Done");
    EXPECT_EQ(Saved::GetKey(6, Hard, "Reward"), "VovazuvProtocol_S6_P2_Reward");
    EXPECT_EQ(VovazuvProtocolController::GetAttemptCountKey(0, Easy), "VovazuvProtocol_AttemptCount_0_0");
    EXPECT_EQ(VovazuvStageModifierBase::MakeKey(3, Medium, 2), "VOVAZUV_S3_MEDIUM_2");
    // Halves go to the even neighbour.
    EXPECT_EQ(ScaledCoinReward(10, 12.25f), 122);
    EXPECT_EQ(ScaledCoinReward(10, 12.75f), 128);

    VovazuvPhaseData phase{.rewards = {DailyFreeRewardData::Of(ItemType::Coin, 10),
                                       DailyFreeRewardData::Of(ItemType::Gem, 10),
                                       DailyFreeRewardData::Of(CardRewards{{"Module_0_cardCount", 3}})}};
    // The factor reaches coins alone: 10 * 12.25 = 122.5 becomes 122, while the ten gems stay ten.
    const auto rewards = phase.GetRuntimeRewards(12.25f);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].amount, 122);
    EXPECT_EQ(rewards[1].amount, 10);  // only coins follow the upgrade costs
    EXPECT_EQ(rewards[2].cardKeys, std::vector<std::string>{"Module_0_cardCount"});

    // The share is the boss index over the count less one: 3 / 4 = 0.75.
    EXPECT_EQ(VovazuvProtocolSpawner::ProgressFor(3, 5), 0.75f);
    // A stage with one boss would divide by zero, so its bar is simply empty before the boss and
    // full after it.
    EXPECT_EQ(VovazuvProtocolSpawner::ProgressFor(1, 1), 1);
    EXPECT_EQ(VovazuvProtocolSpawner::ProgressFor(0, 1), 0);
    EXPECT_EQ(VovazuvProtocolSpawner::ProgressFor(2, -1), 0.5f);  // no icons: a stage of five
}

TEST_F(BossRushTest, BossesComeAfterTwoOrThreePicksAndTheBarFollowsThem) {
    OpenMenu(4);
    Fight(0, Easy);
    VovazuvProtocolSpawner& spawner = *VovazuvProtocolSpawner::Instance();
    // Shared because the handler stays registered with the skill manager and may live longer than
    // this test's locals.
    auto picks = std::make_shared<int>(0);
    SkillManager::Instance()->OnPanelOpened.Add(&spawner, [picks] { ++*picks; });
    std::vector<int> picksBefore;
    std::vector<float> bar;
    Bot(game, {.invulnerable = true}).PlayUntil([&] {
        // True once for each boss: the list is as long as the index only until this boss has been
        // noted. The frames that follow with the same boss are passed over.
        if (spawner.currentBoss && Count(picksBefore) == spawner.currentBossIndex) {
            // Takes the picks made since the boss before and sets the counter back to zero in one
            // go.
            picksBefore.push_back(std::exchange(*picks, 0));
            bar.push_back(spawner.bossProgressSlider->Value());
        }
        return GameManager::Instance()->gameStatus != GameStatus::GAME;
    });
    // Ten picks come before the first four and the fifth boss together with two more, in this
    // order; a total alone would not show a pick moved from one boss to another.
    EXPECT_THAT(picksBefore, testing::ElementsAre(2, 2, 2, 3, 3));
    EXPECT_THAT(bar, testing::ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    game.Step(1);
    EXPECT_EQ(spawner.bossProgressSlider->Value(), 1);
}

// With every family of cards taken, the picks before each boss are skipped and the fight goes on to its end.
TEST_F(BossRushTest, BossesStillComeWhenNoCardIsLeftToPick) {
    OpenMenu(4);
    Fight(0, Easy);
    SkillManager& skills = *SkillManager::Instance();
    // Emptied after the fight has begun, so the picks due before the first boss already find
    // nothing to offer.
    skills.allSkillCards.clear();
    auto picks = std::make_shared<int>(0);
    skills.OnPanelOpened.Add(&skills, [picks] { ++*picks; });
    Bot(game, {.invulnerable = true}).Play(Bot::kLongestRun);
    EXPECT_EQ(GameManager::Instance()->gameStatus, GameStatus::SUCCESS);
    // One past the last of the five bosses, which shows that none was left out.
    EXPECT_EQ(VovazuvProtocolSpawner::Instance()->currentBossIndex, 5);
    EXPECT_EQ(*picks, 0);
}

TEST_F(BossRushTest, ResettingAStageClearsItsFlagsAndKeepsItsAttempts) {
    // Sets the three flags in the three phases of the stage, so that a reset which forgets one of
    // them shows.
    for (VovazuvPhaseType phase : kVovazuvPhases) {
        Saved::SetPhaseCompleted(2, phase, true);
        Saved::SetEntryPaid(2, phase, true);
        Saved::SetRewardClaimed(2, phase, true);
    }
    Saved::SetPhaseCompleted(3, Easy, true);
    game.Set(VovazuvProtocolController::GetAttemptCountKey(2, Hard), 4);
    game.Set(Saved::GetKey(1, Easy, "Done"), 2);  // only 1 counts

    Saved::ResetStageData(2);
    for (VovazuvPhaseType phase : kVovazuvPhases) {
        EXPECT_FALSE(Saved::IsPhaseCompleted(2, phase) || Saved::IsEntryPaid(2, phase) ||
                     Saved::IsRewardClaimed(2, phase));
    }
    // The neighbouring stage must be left alone: its flag was set above and the reset named stage
    // 2.
    EXPECT_TRUE(Saved::IsPhaseCompleted(3, Easy));
    EXPECT_FALSE(Saved::IsPhaseCompleted(1, Easy));
    EXPECT_EQ(Save::GetInt(VovazuvProtocolController::GetAttemptCountKey(2, Hard)), 4);
}

// Every slot of every stage carries what its stage retunes, and gets the health of its phase's column.
TEST_F(BossRushTest, EveryStageRetunesItsBossesForEachPhase) {
    OpenMenu(20);
    // No fight is started here, so the mode is set by hand before bosses are created.
    GameManager::Instance()->gameType = GameType::VOVAZUVPROTOCOL;
    // Empties the log, so that the search at the end sees only lines written while the bosses were
    // retuned.
    game.TakeLog();
    int infoLines = 0;
    for (int stage = 0; stage < kStages; ++stage) {
        const VovazuvStageDataSO& data = Stage(stage);
        ASSERT_EQ(data.bossPrefabs.size(), 5u);
        // The third and fourth stages read their health columns in another order, given further
        // down.
        const bool shifted = stage == 2 || stage == 3;
        for (VovazuvPhaseType phase : kVovazuvPhases) {
            infoLines += Count(data.stageModifier->GetPhaseInfoTexts(phase));
            const auto& row = phase == Easy     ? VovazuvStageModifierBase::easyHealths
                              : phase == Medium ? VovazuvStageModifierBase::mediumHealths
                                                : VovazuvStageModifierBase::hardHealths;
            for (int index = 0; index < 5; ++index) {
                // Each round works on a fresh copy of the prefab, because the modifier changes the
                // boss it is given and a second pass would build on the first.
                Ref<Boss> boss = Instantiate(data.bossPrefabs[index], Vec3(0, 2.5f)).Get<Boss>();
                game.StepFrames();
                boss->BossInitiliaze();
                data.stageModifier->ModifyBoss(*boss, index, phase);
                const float dps = boss->calculatedPlayerDamagePerSec;
                // Slot 0 uses column 1, slots 1 and 2 share column 2, and the last two keep their
                // own. Column 0 is not used by these stages.
                constexpr std::array kShifted{1, 2, 2, 3, 4};
                const int column = shifted ? kShifted.at(index) : index;
                // Health is written as seconds of the player's damage and kept between 15 and 50
                // of them: an entry of 60 would give 50 * dps and an entry of 10 would give 15 *
                // dps.
                const float wanted = std::clamp(dps * static_cast<float>(row[column]), 15 * dps, 50 * dps);
                EXPECT_FLOAT_EQ(boss->BaseHealth(), wanted) << "stage " << stage + 1 << " boss " << index;
                if (stage == 1 && index == 0) {
                    const BossLaser& lasers = *boss->Get<BossLaser>();
                    // This slot's laser count grows with the phase, while the list of lasers must
                    // hold at least four in any phase.
                    EXPECT_EQ(lasers.laserCount, 2 + PhaseNumber(phase));
                    EXPECT_GE(lasers.lasers.size(), 4u);
                }
                boss->Object().Destroy();
                // Lets the destroyed boss go before the next one is created in the same place.
                game.StepFrames();
            }
        }
    }
    // The total over the 21 pairs of stage and phase. Adding or dropping an info line in any stage
    // changes it.
    EXPECT_EQ(infoLines, 81);
    const VovazuvStageModifierBase& third = *Stage(2).stageModifier;
    EXPECT_THAT(third.GetInfoKeyList(Medium), testing::ElementsAre("VOVAZUV_S3_MEDIUM_1", "VOVAZUV_S3_MEDIUM_2",
                                                                   "VOVAZUV_S3_MEDIUM_3", "VOVAZUV_S3_MEDIUM_4"));
    // Place 3 in the list carries the key that ends in 4, as the keys count from one; the stage
    // number in the key does too.
    const auto [key, english] = third.GetInfoKeys(Hard).at(3);
    EXPECT_EQ(key, "VOVAZUV_S3_HARD_4");
    EXPECT_EQ(english, "Larger breakable sizes");
    // A modifier that logged a line with these words for any of the bosses above fails the test
    // here.
    for (const std::string& line : game.TakeLog()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("to retune")));
}

// A sample of each stage's table: a field of one boss before and after its retuning.
TEST_F(BossRushTest, EachStageChangesWhatItsTableSays) {
    OpenMenu(20);
    GameManager::Instance()->gameType = GameType::VOVAZUVPROTOCOL;
    using Probe = std::function<float(Boss&)>;
    const auto balls = [](Boss& boss) { return boss.Get<BossMiniBrekableSpawner>()->spawnRate; };
    // One field of one boss: probe reads it, and expected maps the value read before the change to
    // the one wanted after it.
    struct Case {
        int stage;
        int boss;
        VovazuvPhaseType phase;
        Probe probe;
        std::function<float(float)> expected;  // of the authored value
    };
    const auto same = [](float was) { return was; };
    const auto is = [](float value) { return [value](float) { return value; }; };
    // Relative expectations follow the prefab: with a factor of 1 / 1.5 an authored 3 must become
    // 2. Absolute ones, made by is, ignore what was authored.
    const auto times = [](float by) { return [by](float was) { return was * by; }; };
    // The rows marked same matter as well: they catch a modifier that changes a boss its stage
    // should leave alone in that phase.
    const Case cases[] = {
        {0, 0, Easy, balls, times(1 / 1.5f)},
        {0, 1, Easy, balls, same},
        {0, 1, Hard, [](Boss& b) { return b.Get<BossLaserProjectile>()->defaultFireRate; }, times(1 / 2.5f)},
        {0, 2, Medium, [](Boss& b) { return b.Get<BossSingleLaser>()->laserCooldown; }, is(2)},
        {0, 4, Medium, balls, times(1 / 1.5f)},
        {0, 4, Hard, [](Boss& b) { return static_cast<float>(b.Get<BossBombThrower>()->bombSplitCount); }, is(5)},
        {1, 0, Hard, [](Boss& b) { return b.Get<BossLaser>()->laserCooldownDuration; }, is(1.5f)},
        {1, 2, Medium, [](Boss& b) { return b.Get<BossSideScreenBomber>()->holeLifeTime; }, is(8.5f)},
        {1, 4, Easy, [](Boss& b) { return static_cast<float>(b.Get<BossDownLabyrent>()->shieldCount); }, is(4)},
        {2, 0, Medium, [](Boss& b) { return b.Get<BossBombThrower>()->defaultFireRate; }, is(7)},
        {2, 1, Hard, [](Boss& b) { return static_cast<float>(b.Get<BossBigBrain>()->explodeBallCount); }, is(20)},
        {2, 3, Easy, [](Boss& b) { return b.Get<BossLaserLabyrent>()->defaultPatternsFireRate; }, times(0.75f)},
        {3, 2, Hard, [](Boss& b) { return b.Get<BossWithTwoArm>()->delay; }, is(2)},
        {3, 4, Medium, [](Boss& b) { return b.Get<BossDashBehaviour>()->maxTotalDistance; }, is(40)},
        {3, 4, Hard, [](Boss& b) { return b.Get<BossDummyShieldSequence>()->maxHealthMultiplier; }, is(7)},
        {3, 4, Easy, [](Boss& b) { return b.Get<BossRainDrop>()->spawnRate; }, times(1 / 1.5f)},
        {5, 3, Medium, [](Boss& b) { return b.Get<BossBrekableHealer>()->healthPercentage; }, is(0.015f)},
        {6, 4, Hard, balls, times(1 / 2.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("stage {} boss {} {}", c.stage + 1, c.boss, GetPhaseTypeString(c.phase)));
        Ref<Boss> boss = Instantiate(Stage(c.stage).bossPrefabs.at(c.boss), Vec3(0, 2.5f)).Get<Boss>();
        game.StepFrames();
        boss->BossInitiliaze();
        // Read after the boss is set up and before the modifier runs; read any later, the expected
        // value would be worked out from the changed one.
        const float authored = c.probe(*boss);
        Stage(c.stage).stageModifier->ModifyBoss(*boss, c.boss, c.phase);
        EXPECT_FLOAT_EQ(c.probe(*boss), c.expected(authored));
        boss->Object().Destroy();
        game.StepFrames();
    }
}

TEST_F(BossRushTest, ShieldCountsRoundToEven) {
    OpenMenu(20);
    GameManager::Instance()->gameType = GameType::VOVAZUVPROTOCOL;
    struct Case {
        int stage;
        VovazuvPhaseType phase;
        int authored;
        int expected;
    };
    for (const Case& c :
         {Case{0, Hard, 6, 8}, {0, Hard, 5, 6}, {0, Easy, 6, 5}, {0, Easy, 5, 4}, {1, Medium, 6, 8}, {1, Easy, 5, 6}}) {
        Ref<Boss> boss = Instantiate(Stage(c.stage).bossPrefabs[3], Vec3(0, 2.5f)).Get<Boss>();
        game.StepFrames();
        BossHeldSet& ring = *boss->Get<BossHeldSet>();
        // Overwrites the prefab's own count, so the result depends on the number in the case and
        // stays valid if the prefab is edited.
        ring.shieldCount = c.authored;
        Stage(c.stage).stageModifier->ModifyBoss(*boss, 3, c.phase);
        EXPECT_EQ(ring.shieldCount, c.expected) << "stage " << c.stage + 1 << " from " << c.authored;
        boss->Object().Destroy();
        game.StepFrames();
    }
}

TEST_F(BossRushTest, TheModeOpensAtLevelFiveAndLockedPhasesOnlyWarn) {
    // Index 3 is level 4, one short of the level that opens the mode.
    OpenMenu(3);
    EXPECT_FALSE(game.CanTap("BossRushButton"));
    game.Quit();

    OpenMenu(4);
    OpenPhase(0, Easy);
    EXPECT_TRUE(game.Shows("Standard boss health"));
    game.Tap("BossRushPhase/Window/Close");
    game.Step(0.6f);

    game.Tap(PhaseButton(0, Medium));
    game.StepFrames(2);
    EXPECT_TRUE(game.Shows("Win Easy first!"));
    // Outlasts the warning, which must vanish by itself; the popup must not have opened behind it.
    game.Step(1.6f);
    EXPECT_FALSE(game.Shows("Win Easy first!"));
    EXPECT_FALSE(Scenes::Find<VovazuvProtocolPopup>());  // still closed

    // At level 5 the first stage is open and the second is still locked, so even its Easy button
    // cannot be tapped.
    EXPECT_TRUE(game.Shows("Unlocks at level 6"));
    EXPECT_FALSE(game.CanTap(PhaseButton(1, Easy)));
}

// The stages unlock by the level that the campaign plays, however the save has been spoilt.
TEST_F(BossRushTest, ASpoiltLevelIsReadAsTheCampaignReadsIt) {
    // A negative level is read as 0 and the largest int as a million. The mode and the campaign
    // must agree, or a stage could open at a level that the campaign does not play.
    const struct {
        int saved;
        int read;
    } cases[] = {{-7, 0}, {std::numeric_limits<int>::max(), 1'000'000}};
    for (const auto& c : cases) {
        OpenMenu(c.saved);
        EXPECT_EQ(VovazuvProtocolController::PlayerLevel(), c.read) << c.saved;
        EXPECT_EQ(LevelManager::Level(), c.read) << c.saved;
        EXPECT_EQ(game.CanTap("BossRushButton"), c.read > 3) << c.saved;
        game.Quit();
    }
}

// The introduction comes at the first visit only, whether its play button or its close button leaves it.
TEST_F(BossRushTest, TheIntroductionIsShownOnce) {
    for (const char* way : {"BossRushIntro/Window/Body/Play", "BossRushIntro/Window/Close"}) {
        SCOPED_TRACE(way);
        // Needed in both rounds: the first round leaves the key in the save, and then the
        // introduction would not come in the second.
        Save::Delete(VovazuvProtocolController::ONBOARDING_SHOWN_KEY);
        OpenMenu(4, kManyGems, false);
        game.TapWhenReady("BossRushButton");
        game.Step(0.6f);
        EXPECT_FALSE(game.CanTap(PhaseButton(0, Easy)));
        game.TapWhenReady(way);
        game.Step(0.6f);
        // Play leads on to the stages and the close button does not. The string_view makes this a
        // comparison of text; two plain char pointers would be compared by address.
        EXPECT_EQ(game.CanTap(PhaseButton(0, Easy)), way == std::string_view("BossRushIntro/Window/Body/Play"));
        game.Quit();

        // A new launch on the same save, so whatever keeps the introduction away now was stored at
        // the first visit.
        game.Launch();
        game.Step(1);
        Bot(game).ClearTheWay();
        game.TapWhenReady("BossRushButton");
        game.Step(0.6f);
        EXPECT_FALSE(game.CanTap("BossRushIntro/Window/Body/Play"));
        EXPECT_TRUE(game.CanTap(PhaseButton(0, Easy)));
        game.Quit();
    }
}

TEST_F(BossRushTest, AFeeThatCannotBePaidKeepsTheFightButtonOff) {
    // Twenty gems against a fee of thirty.
    OpenMenu(4, 20);
    // Medium opens only after Easy is won, so the win is written to the save instead of being
    // fought for.
    Saved::SetPhaseCompleted(0, Easy, true);
    OpenPhase(0, Medium);
    EXPECT_EQ(game.TextAt("BossRushPhase/Window/Body/Cost"), "30");
    // The driver throws when a widget cannot be tapped, which is how the disabled button shows.
    EXPECT_THROW(game.Tap("BossRushPhase/Window/Body/Fight"), DriverError);

    EXPECT_TRUE(game.Shows("One-time payment"));

    // Exactly the fee, so the balance must end at zero. The popup is closed and opened again so
    // that it is filled in with the new balance.
    EconomyManager::Instance()->GetItem(ItemType::Gem).SetAmount(30);
    game.Tap("BossRushPhase/Window/Close");
    game.Step(0.6f);
    game.Tap(PhaseButton(0, Medium));
    game.Step(0.6f);
    game.Tap("BossRushPhase/Window/Body/Fight");
    game.Step(0.5f);
    EXPECT_EQ(Balance(ItemType::Gem), 0);
    EXPECT_TRUE(Saved::IsEntryPaid(0, Medium));
    EXPECT_EQ(GameManager::Instance()->gameType, GameType::VOVAZUVPROTOCOL);
}

// Every stage in every phase, through the menu: the fee once, a won fight, and the first win's rewards.
TEST_F(BossRushTest, AllStagesPlayInAllPhasesWithTheirFeesAndRewards) {
    // High enough for all seven stages. The phases open one another, because each is won before
    // the next is tried.
    OpenMenu(20);
    for (int stage = 0; stage < kStages; ++stage) {
        for (VovazuvPhaseType phase : kVovazuvPhases) {
            SCOPED_TRACE(fmt::format("stage {} {}", stage + 1, GetPhaseTypeString(phase)));
            const VovazuvPhaseData& data = *Stage(stage).GetPhase(phase);
            // Worked out before the fight, since the coin part depends on the average upgrade cost
            // at this moment.
            const auto rewards = data.GetRuntimeRewards(PlaneUpgradeControllerABV::Instance()->GetAvgCost());
            const float gems = Balance(ItemType::Gem);
            Fight(stage, phase);
            ASSERT_EQ(GameManager::Instance()->gameType, GameType::VOVAZUVPROTOCOL);
            EXPECT_EQ(Balance(ItemType::Gem), gems - static_cast<float>(data.entryCostGem));

            Bot(game, {.invulnerable = true}).Play(Bot::kLongestRun);
            ASSERT_EQ(GameManager::Instance()->gameStatus, GameStatus::SUCCESS);
            EXPECT_TRUE(Saved::IsPhaseCompleted(stage, phase));
            std::map<ItemType, float> before;
            std::map<std::string, int> cards;
            for (const DailyFreeRewardData& reward : rewards) {
                // Despite its name the map holds the balance expected after the claim: the present
                // one plus the reward. A second reward of the same type would replace the first
                // entry instead of adding to it.
                if (reward.amount > 0) before[reward.itemType] = Balance(reward.itemType) + reward.amount;
                for (const CardRewardInformation& card : reward.Cards())
                    cards[card.key] = Save::GetInt(card.key) + card.amount;
            }
            game.TapWhenReady("BossRushWin/Window/Body/Claim");
            EXPECT_TRUE(Saved::IsRewardClaimed(stage, phase));  // at the press itself
            WaitForMenu();
            for (const auto& [type, amount] : before) EXPECT_EQ(Balance(type), amount) << static_cast<int>(type);
            // Card counts live in the save under their own keys, so they are checked there and not
            // through the economy manager.
            for (const auto& [key, count] : cards) EXPECT_EQ(Save::GetInt(key), count) << key;
        }
    }
}

// The claim and its payment are one frame's change: a quit just after it neither loses it nor pays it twice.
TEST_F(BossRushTest, QuittingJustAfterTheClaimKeepsTheRewardsPaidOnce) {
    OpenMenu(4);
    // The Easy phase of the first stage is free, so this balance changes by the reward alone.
    const float gems = Balance(ItemType::Gem);
    Fight(0, Easy);
    Bot(game, {.invulnerable = true}).Play(Bot::kLongestRun);
    game.TapWhenReady("BossRushWin/Window/Body/Claim");
    EXPECT_TRUE(Screen::IsShown("GemCounter"));  // where the won gems fly
    // A single frame, far too short for the gems to finish flying, and then the game is killed
    // without a regular quit.
    game.StepFrames(1);
    game.Kill();

    game.Launch();
    game.Step(1);
    Bot(game).ClearTheWay();
    // The gem reward is the second in this phase's list; the first would be compared with the
    // wrong balance.
    const float rewardGems = Stage(0).GetPhase(Easy)->rewards.at(1).amount;
    EXPECT_EQ(Balance(ItemType::Gem), gems + rewardGems);
    EXPECT_TRUE(Saved::IsRewardClaimed(0, Easy));

    OpenPhase(0, Easy);  // its rewards show as taken
    const auto& shown = Scenes::Find<VovazuvProtocolPopup>()->spawnedRewardFrames;
    ASSERT_EQ(shown.size(), 2u);
    for (const Ref<DailyFreeRewardFrame>& frame : shown) EXPECT_TRUE(frame->claimImage->Object().ActiveInHierarchy());
    game.Tap("BossRushPhase/Window/Body/Fight");
    game.Step(0.5f);
    Bot(game, {.invulnerable = true}).Play(Bot::kLongestRun);
    // A phase already rewarded offers Continue in place of Claim, and the balance below must match
    // the one from before this second win.
    game.TapWhenReady("BossRushWin/Window/Body/Continue");  // no second reward
    WaitForMenu();
    EXPECT_EQ(Balance(ItemType::Gem), gems + rewardGems);
    // One start before the kill and one after it: the count is kept across launches.
    EXPECT_EQ(Save::GetInt(VovazuvProtocolController::GetAttemptCountKey(0, Easy)), 2);
}

// A last boss brought down after the plane is lost wins nothing, and the fail panel stays alone.
TEST_F(BossRushTest, AWinAfterTheLossIsIgnored) {
    OpenMenu(4);
    Fight(0, Easy);
    // The loss comes first and the call that reports the last boss beaten follows in the same
    // frame, the order in which a late bullet could cause both.
    GameManager::Instance()->Fail(1);
    VovazuvProtocolSpawner::Instance()->OnAllBossesDefeated();
    // Gives a win panel that was wrongly called up time to appear before it is looked for.
    game.Step(2);
    EXPECT_FALSE(Saved::IsPhaseCompleted(0, Easy));
    EXPECT_FALSE(Scenes::Find<VovazuvProtocolController>()->winPanel->Object().ActiveSelf());
    game.TapWhenReady("BossRushFail/Window/Body/Continue");
    WaitForMenu();
    // The reload must put the mode back to the campaign, or the next run would start as a boss
    // rush.
    EXPECT_EQ(GameManager::Instance()->gameType, GameType::LEVEL);
}

// A free phase counts every start as a first attempt; a loss reports the bosses beaten and costs nothing more.
TEST_F(BossRushTest, ALossIsReportedWithTheBossesBeaten) {
    OpenMenu(4);
    const float gems = Balance(ItemType::Gem);
    Fight(0, Easy);
    VovazuvProtocolSpawner& spawner = *VovazuvProtocolSpawner::Instance();
    // Stops when the third boss is in play. The index counts from zero, so 2 also means that two
    // bosses are beaten, the number the report must carry.
    Bot(game, {.invulnerable = true}).PlayUntil([&] { return spawner.currentBossIndex == 2 && spawner.currentBoss; });
    SceneObject& plane = *PlaneLocator::Instance()->playerPlaneTransform;
    // Damages the plane until no heart is left, whatever number it has by then.
    while (plane.Get<PlaneHealthController>()->currentHealth > 0)
        plane.Get<PlaneColliderController>()->TakeDamage(true);
    // The offer that comes before the fail panel has to be turned down first.
    game.TapWhenReady("Decline");
    game.TapWhenReady("BossRushFail/Window/Body/Continue");
    WaitForMenu();

    const std::vector<Json> starts = game.services.EventsNamed("VovazuvProtocol_StartFight");
    const std::vector<Json> ends = game.services.EventsNamed("VovazuvProtocol_FinishFight");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    // Compared as text, so the order of the fields counts too. The stage is written from zero, but
    // the level from one: LevelIndex 4 is reported as 5.
    EXPECT_EQ(
        starts[0].At("context").Dump(),
        R"({"stageIndex":0,"phaseType":"Easy","entryCostGem":0,"isFirstAttempt":true,"attemptCount":1,"level":5})");
    EXPECT_EQ(ends[0].At("context").Dump(),
              R"({"stageIndex":0,"phaseType":"Easy","result":"fail","bossesDefeated":2,"isFirstWin":false,"level":5})");
    EXPECT_FALSE(Saved::IsPhaseCompleted(0, Easy));
    EXPECT_EQ(Balance(ItemType::Gem), gems);
}

}  // namespace
