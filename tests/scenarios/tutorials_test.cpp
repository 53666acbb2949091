#include "drive/bot/bot.h"
#include "drive/screen.h"
#include "engine/storage/save.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "liveops/daily/daily_free_reward_system.h"
#include "plane/modules/module_manager.h"
#include "progression/tree/branch_skill_tree_manager.h"
#include "progression/tutorials/daily_free_reward_tutorial.h"
#include "progression/tutorials/loadout_tutorials.h"
#include "progression/tutorials/tutorial_controller.h"
#include "support/campaign_run_test.h"

namespace {

// A new player is led through the menus: nothing but what a tutorial points at can be tapped, and a tutorial that
// is left midway by a relaunch comes back and can still be finished.
class Tutorials : public CampaignRunTest {
protected:
    void SetUp() override { Save::DeleteAll(); }

    static Ref<CutOutMask> Veil() {
        for (const Ref<CutOutMask>& mask : Scenes::FindAll<CutOutMask>()) {
            if (mask->IsLive() && UiSystem::IsVisible(mask->Object())) return mask;
        }
        return {};
    }

    // One tap into the veil's hole, as a player who follows the hand; false when no tutorial points anywhere.
    bool FollowOneStep() {
        if (!game.TryStepUntil([] { return static_cast<bool>(Veil()); }, 3)) return false;
        Vec2 middle = Veil()->hole->WorldBounds().Center();
        game.TapAt(Screen::ToViewport(middle));
        game.Step(1);
        return true;
    }

    static bool TutorialActive() { return TutorialController::Instance()->tutorialActive; }
    static int RootLevel() { return BranchSkillTreeManager::Instance()->skillNodes.at(0)->CurrentLevel(); }
    static float Cells() { return EconomyManager::Instance()->GetItem(ItemType::BossCell).Amount(); }

    // Follows the tutorial until its key says that it is done, with a relaunch after the given number of steps.
    void FinishWithARelaunchAfter(int steps, std::string_view doneKey, int doneValue) {
        for (int step = 0; step < 12 && Save::GetInt(doneKey, -1) != doneValue; ++step) {
            if (step == steps) {
                game.Restart();
                game.StepFrames(2);
            }
            ASSERT_TRUE(FollowOneStep()) << "stranded at step " << step;
        }
        EXPECT_EQ(Save::GetInt(doneKey, -1), doneValue);
        EXPECT_FALSE(TutorialActive());
    }

    // Follows whatever points anywhere, with a relaunch after the given number of taps, until nothing does.
    void FollowAllWithARelaunchAfter(int steps) {
        for (int step = 0; step < 12; ++step) {
            if (step == steps) {
                game.Restart();
                game.StepFrames(2);
            }
            if (!FollowOneStep()) break;
        }
        EXPECT_FALSE(TutorialActive()) << "stranded";
    }

    static bool AFreeRewardClaimed() {
        return std::ranges::any_of(DailyFreeRewardSystem::Instance()->currentDailyFreeRewardDatas,
                                   &DailyFreeRewardData::isClaimed);
    }

    void ExpectThePlayButtonWorks() {
        game.Step(1);
        EXPECT_FALSE(Veil());
        Bot(game).ClearTheWay();
        game.Tap("Buttons/Fight");
        PressPlay();
        EXPECT_EQ(Status(), GameStatus::GAME);
    }
};

TEST_F(Tutorials, TheBotFollowsEveryTutorialFromAnEmptySave) {
    game.Launch();  // the first launch goes straight into a run
    game.Step(1);
    Bot bot(game, {.invulnerable = true});
    bot.FinishRun();
    bot.ClearTheWay();
    EXPECT_EQ(Save::GetInt(TutorialController::kShowTutorialKey), 0);
    EXPECT_EQ(RootLevel(), 1);
    EXPECT_GT(Save::GetInt("PlaneUpgradeCount"), 0);
    EXPECT_FALSE(TutorialActive());

    game.Set("LevelIndex", 2);
    game.Restart();
    bot.ClearTheWay();
    EXPECT_EQ(Save::GetInt(ModuleTutorial::kDoneKey), 1);
    EXPECT_EQ(ModuleManager::Instance()->equippedModules.size(), 1u);
    EXPECT_EQ(Save::GetInt(DailyFreeRewardTutorial::kDoneKey), 1);
    EXPECT_TRUE(AFreeRewardClaimed());

    game.Set("LevelIndex", AbilityTutorial::kAtLevel);
    game.Restart();
    bot.ClearTheWay();
    EXPECT_EQ(Save::GetInt(AbilityTutorial::kDoneKey), 1);
    EXPECT_TRUE(Save::Has("equippedability"));
    ExpectThePlayButtonWorks();
}

// Four taps: the tree's button, the root's upgrade, the plane's button and an upgrade.
TEST_F(Tutorials, TheTreeAndPlaneTutorialsSurviveARelaunchAtEachStepAndGiveOneCell) {
    for (int relaunchAfter = 0; relaunchAfter <= 4; ++relaunchAfter) {
        SCOPED_TRACE(relaunchAfter);
        Save::DeleteAll();
        game.Set(TutorialController::kShowTutorialKey, 1);
        OpenMenuAt(1);
        EXPECT_TRUE(TutorialActive());
        FinishWithARelaunchAfter(relaunchAfter, TutorialController::kShowTutorialKey, 0);
        EXPECT_EQ(RootLevel(), 1);
        EXPECT_EQ(Cells(), 0);  // the one it gave went into the root, and a relaunch gave no other
        ExpectThePlayButtonWorks();
        game.Quit();
    }
}

// Three taps each: the inventory's button, the card, and its equip button. The module's tutorial hands over to the
// free rewards' (the shop's button and the claim), which a relaunch ends for good.
TEST_F(Tutorials, TheModuleAndAbilityTutorialsSurviveARelaunchAtEachStep) {
    constexpr int kModuleSteps = 3;
    for (int relaunchAfter = 0; relaunchAfter <= kModuleSteps + 2; ++relaunchAfter) {
        SCOPED_TRACE(relaunchAfter);
        Save::DeleteAll();
        OpenMenuAt(2);
        FollowAllWithARelaunchAfter(relaunchAfter);
        EXPECT_EQ(Save::GetInt(ModuleTutorial::kDoneKey), 1);
        EXPECT_EQ(ModuleManager::Instance()->equippedModules.size(), 1u);
        bool dailyLeftMidway = relaunchAfter == kModuleSteps || relaunchAfter == kModuleSteps + 1;
        EXPECT_EQ(Save::Has(DailyFreeRewardTutorial::kDoneKey), !dailyLeftMidway);
        EXPECT_EQ(AFreeRewardClaimed(), !dailyLeftMidway);

        game.Set("LevelIndex", AbilityTutorial::kAtLevel);
        game.Restart();
        FinishWithARelaunchAfter(relaunchAfter, AbilityTutorial::kDoneKey, 1);
        ExpectThePlayButtonWorks();
        game.Quit();
    }
}

}  // namespace
