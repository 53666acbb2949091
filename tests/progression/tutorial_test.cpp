/*
 * Launches the whole game on prepared save values, taps its way through the tutorials by the names
 * of on-screen objects, and checks what can be tapped, what gets saved and when tutorialActive
 * drops again. Level index and done keys decide which tutorial a launch begins, so the tests write
 * them before Launch or Restart. Step then gives the game time to react between a tap and a check.
 * One test taps nothing and instead checks the game content that the tutorials rely on.
 */
#include "core/economy/economy_manager.h"
#include "core/menu/menu_button.h"
#include "core/menu/menu_button_controller.h"
#include "engine/render/camera.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "liveops/daily/daily_free_reward_system.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/abilities/ability_so.h"
#include "plane/modules/module_manager.h"
#include "plane/modules/plane_module.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "progression/inventory/inventory_container_button.h"
#include "progression/tree/branch_skill_tree_manager.h"
#include "progression/tutorials/daily_free_reward_tutorial.h"
#include "progression/tutorials/loadout_tutorials.h"
#include "progression/tutorials/tree_tutorials.h"
#include "progression/tutorials/tutorial_controller.h"
#include "progression/tutorials/tutorial_pointer.h"
#include "support/game_test.h"

class TutorialTest : public GameTest {
protected:
    void SetUp() override { game.Set("FirstChapterAutoEntry", 1); }

    static TutorialController& Tutorials() { return *TutorialController::Instance(); }
    // Looks the button up anew on each call, so the helper keeps working in a test that quits and
    // launches several times. It goes through the controller's instance, so a test calls it only
    // after a launch.
    static Ref<Button> BarButton(PanelType page) { return MenuButtonController::Instance()->Entry(page).button; }
    static bool Usable(PanelType page) { return BarButton(page)->interactable; }
    static Item& Cells() { return EconomyManager::Instance()->GetItem(ItemType::BossCell); }
};

// A button that its level or the store locked stays locked through a tutorial, whatever the store says meanwhile.
TEST_F(TutorialTest, TheBarsOwnLocksAndTheTutorialsAreKeptApart) {
    game.Set(TutorialController::kShowTutorialKey, 1);
    game.Set("LevelIndex", 1);
    game.Launch();
    game.Step(1);
    EXPECT_TRUE(Usable(PanelType::SKILLTREE));
    EXPECT_FALSE(Usable(PanelType::SHOP));
    EXPECT_FALSE(Usable(PanelType::INVENTORY));

    MenuButton& shop = *BarButton(PanelType::SHOP)->Get<MenuButton>();
    shop.Unlock();  // a late answer of the store
    // Unlock lifts only the button's own lock. The tutorial's lock is separate and still holds, so
    // the button stays unusable.
    EXPECT_FALSE(Usable(PanelType::SHOP));
    // Puts the button's own lock back, so that the shop found locked after the tutorial is
    // explained by this lock alone.
    shop.LockButton(true);

    // These four taps are the whole tutorial: open the tree, buy a node, go to the upgrades, buy
    // damage. The step after each tap lets the tutorial move on before the next button is looked
    // for.
    for (const char* step : {"Buttons/SkillTree", "UpgradeNode", "Buttons/Upgrade", "UpgradeDamage"}) {
        game.TapWhenReady(step);
        game.Step(1);
    }
    EXPECT_FALSE(Tutorials().tutorialActive);
    EXPECT_TRUE(Usable(PanelType::SKILLTREE));
    EXPECT_FALSE(Usable(PanelType::SHOP));
    EXPECT_FALSE(Usable(PanelType::INVENTORY));  // it opens at level index 2
    // The same call that changed nothing during the tutorial now opens the shop, since no second
    // lock is left.
    shop.Unlock();
    EXPECT_TRUE(Usable(PanelType::SHOP));
}

// The free rewards' tutorial follows the module's, unless it was done before or the player has claimed the free one on
// their own: then the next claim wants an advertisement, and without one to watch the tutorial would hold the menu.
TEST_F(TutorialTest, TheModuleTutorialHandsOverToTheFreeRewardsOnlyIfTheyAreNew) {
    for (const char* doneBefore : {"", DailyFreeRewardTutorial::kDoneKey, DailyFreeRewardSystem::kFirstTimeKey}) {
        SCOPED_TRACE(doneBefore);
        // An entry that names a key has a first character other than the terminator. Only then is
        // that key saved as 1 and the ad service taken away.
        const bool freeRewardsDone = *doneBefore != 0;
        // Without this, the module tutorial's done key from the previous round would still be
        // saved and the tutorial would not run again. It also wipes what SetUp wrote, hence the
        // repeated FirstChapterAutoEntry.
        Save::DeleteAll();
        game.Set("FirstChapterAutoEntry", 1);
        game.Set("LevelIndex", 2);
        if (freeRewardsDone) game.Set(doneBefore, 1);
        if (freeRewardsDone) game.services.ads.reset();  // no advertisement to claim with
        game.Launch();
        for (const char* step : {"Buttons/Inventory", "Cards/Module0", "ModulePopUp/Window/Body/Actions/Equip"}) {
            game.TapWhenReady(step);
            game.Step(1);
        }
        EXPECT_EQ(Save::GetInt(ModuleTutorial::kDoneKey), 1);
        // These two checks mirror each other: either the next tutorial has taken over and the
        // fight button is locked, or nothing follows and the button is free.
        EXPECT_EQ(Tutorials().tutorialActive, !freeRewardsDone);
        EXPECT_EQ(Usable(PanelType::FIGHT), freeRewardsDone);
        if (!freeRewardsDone) {
            game.TapWhenReady("Buttons/Shop");
            game.Step(1);
            const auto& daily = *Scenes::Find<DailyFreeRewardTutorial>(Include::Inactive);
            EXPECT_FALSE(daily.scrollRect->IsEnabled());  // the claim stays under the hand
            // The claim is what ends the tutorial: it saves the done key, gives scrolling back and
            // clears tutorialActive, all within the step that follows.
            game.TapWhenReady("ClaimFree");
            game.Step(1);
            EXPECT_EQ(Save::GetInt(DailyFreeRewardTutorial::kDoneKey), 1);
            EXPECT_TRUE(daily.scrollRect->IsEnabled());
            EXPECT_FALSE(Tutorials().tutorialActive);
        }
        // Ends this launch before the next round wipes the save and starts the game afresh.
        game.Quit();
    }
}

TEST_F(TutorialTest, AnAbilitysPopUpCannotBeLeftBeforeItIsEquipped) {
    Save::Delete(AbilityTutorial::kDoneKey);
    // Taken from the tutorial's own constant, so the test still meets the tutorial if its level is
    // moved.
    game.Set("LevelIndex", AbilityTutorial::kAtLevel);
    game.Launch();
    game.TapWhenReady("Buttons/Inventory");
    game.TapWhenReady("Cards/Shockwave");
    game.Step(1);
    EXPECT_FALSE(game.CanTap("AbilityPopUp/Window/Close"));
    game.Tap("AbilityPopUp/Window/Body/Actions/Equip");
    // Half a second after equipping, the same Close that was blocked must respond, and the done
    // key must be saved.
    game.Step(0.5f);
    EXPECT_TRUE(game.CanTap("AbilityPopUp/Window/Close"));
    EXPECT_EQ(Save::GetInt(AbilityTutorial::kDoneKey), 1);
    EXPECT_FALSE(Tutorials().tutorialActive);
}

TEST_F(TutorialTest, TheDroneTutorialLeadsToADronesPopUpAndEndsWhenItCloses) {
    game.Set("LevelIndex", 3);
    game.Launch();
    CloseMenuOffers();
    // Started by a direct call instead of by reaching it in play, and only after the menu's offers
    // are closed.
    Tutorials().StartDroneTut();
    game.Step(1);
    EXPECT_TRUE(Tutorials().tutorialActive);
    game.TapWhenReady("DroneButton");
    game.Step(1);
    // While the tutorial waits for a drone to be picked, the panel around it cannot be closed. The
    // last check of this test taps the same path to show that the block is gone afterwards.
    EXPECT_FALSE(game.CanTap("DronePanel/Window/Close"));
    game.TapWhenReady("Frames/DroneFrame");
    game.Step(1);
    game.TapWhenReady("DronePurchase/Window/Close");
    game.Step(1);
    EXPECT_EQ(Save::GetInt(DroneTutorial::kDoneKey), 1);
    EXPECT_FALSE(Tutorials().tutorialActive);
    EXPECT_TRUE(game.CanTap("DronePanel/Window/Close"));
}

TEST_F(TutorialTest, TheBossCellNoticeWaitsItsTurnGrantsTheDifferenceAndLeadsToTheTree) {
    game.Set("LevelIndex", 5);
    game.Set("BossCell_Amount", 2.0f);
    game.Launch();
    CloseMenuOffers();
    // Setting the flag by hand is enough to hold the notice back: it stays hidden through Step(3)
    // and appears within Step(1) once the flag is cleared.
    Tutorials().tutorialActive = true;  // another tutorial runs
    Tutorials().versionUpdateBranchSkillTreeTutorial->Initiliaze(10);
    game.Step(3);
    EXPECT_FALSE(Screen::IsShown("BossCellNotice/Information"));
    Tutorials().tutorialActive = false;
    game.Step(1);
    EXPECT_EQ(game.TextAt("BossCellNotice/Information/Body/Amount"), "+10");
    // The notice is already showing here, but its button does not respond yet. TapWhenReady
    // therefore has to wait for it, where a plain tap would come too early.
    EXPECT_FALSE(game.CanTap("BossCellNotice/Information/Body/Collect"));
    game.TapWhenReady("BossCellNotice/Information/Body/Collect");
    game.Step(3);
    // The save began with 2, so collecting added 8: the 10 passed in is the amount to end with,
    // not the amount to add.
    EXPECT_EQ(Cells().Amount(), 10);

    game.TapWhenReady("Buttons/SkillTree");
    game.TapWhenReady("UpgradeNode");
    game.Step(1);
    EXPECT_EQ(BranchSkillTreeManager::Instance()->skillNodes.at(0)->CurrentLevel(), 1);
    EXPECT_FALSE(Tutorials().tutorialActive);
}

// What the tutorials take for granted of the game's content, or they would point at something that cannot be done.
TEST_F(TutorialTest, TheContentLeavesEveryTutorialSomethingToDo) {
    game.Launch();
    const SkillNodeData& root = *BranchSkillTreeManager::Instance()->skillNodes.at(0);
    EXPECT_EQ(root.costPerLevels.at(0), 1);
    EXPECT_LE(PlaneUpgradeControllerABV::Instance()->GetMaxCost(), 25);
    EXPECT_EQ(ModuleManager::Instance()->allPlaneModules.front()->unlockedLevel, 2);
    // The empty braces keep the default comparison and the projection compares unlock levels, so
    // this picks the ability that opens first. The tutorial must start at exactly that level, or
    // there would be no ability to equip yet.
    EXPECT_EQ(std::ranges::min(AbilityManager::Instance()->allAbilities, {}, &AbilitySO::unlockedLevel)->unlockedLevel,
              AbilityTutorial::kAtLevel);
    const auto& tabs = Scenes::Find<InventoryContainerButtonController>(Include::Inactive)->panelsAndButtons;
    // Stops the test here if the count differs, since the lines below index the three tabs
    // directly.
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0].button->Object().name, "ModulesTab");
    EXPECT_EQ(tabs[1].button->Object().name, "AbilitiesTab");
    EXPECT_EQ(tabs[2].button->Object().name, "UltimatesTab");
    // Only the first entry spells out std::pair, because the list's element type is deduced from
    // it. Each number is the latest level index at which that page's button may open, so the shop
    // may open at 2 or earlier but not at 3.
    for (auto [page, level] : {std::pair{PanelType::PLANEUPGRADE, 0},
                               {PanelType::SKILLTREE, 0},
                               {PanelType::INVENTORY, 2},
                               {PanelType::SHOP, 2}}) {
        EXPECT_LE(BarButton(page)->Get<MenuButton>()->unlockedLevel, level);
    }
}

TEST_F(TutorialTest, NoPacedOfferOpensOverATutorial) {
    game.Set(ModuleTutorial::kDoneKey, 0);
    game.Set("LevelIndex", 3);
    game.Launch();
    game.Step(1);
    EXPECT_TRUE(Tutorials().tutorialActive);
    // The result tells whether there was a pop-up to close, which makes the call a probe: false
    // here means that no offer opened over the tutorial.
    EXPECT_FALSE(Scenes::Find<PopUpManager>()->CloseAllPopUps());
    // With the module tutorial marked as done and the level unchanged, the restart differs only in
    // having no tutorial, and now an offer does open.
    game.Set(ModuleTutorial::kDoneKey, 1);
    game.Restart();
    game.Step(1);
    EXPECT_TRUE(Scenes::Find<PopUpManager>()->CloseAllPopUps());
}

// The hand comes from the left to a button at the right end of the bar, and so stays on the screen at either end.
TEST_F(TutorialTest, TheHandStaysOnTheScreenAtEitherEndOfTheBar) {
    game.Set("LevelIndex", 2);
    game.Launch();
    game.Step(1);
    TutorialPointer& pointer = *Scenes::Find<TutorialPointer>();
    for (PanelType page : {PanelType::SHOP, PanelType::INVENTORY}) {
        // The same text key serves for both buttons, as only the hand's position is checked.
        pointer.PointAt({BarButton(page)->Get<UiRect>(), "Tutorial.OpenShop"});
        game.Step(0.1f);
        // The bounds of a hidden hand would prove nothing about where the player sees it.
        ASSERT_TRUE(pointer.hand->ActiveSelf());
        const Bounds hand = pointer.handPicture->Get<UiRect>()->WorldBounds();
        // World x runs from -kHalfWidth at the left edge of the view to +kHalfWidth at the right,
        // so both ends of the picture must lie strictly between them.
        EXPECT_GT(hand.min.x, -Camera::kHalfWidth);
        EXPECT_LT(hand.max.x, Camera::kHalfWidth);
    }
    pointer.Hide();
}
