/*
 * Drives the inventory through taps on named buttons, then checks the managers, the save and the
 * widgets. OpenInventory takes a test from saved values to the open screen, so other keys that
 * must be there at launch are set before it. Keys changed later are picked up by a restart or by
 * opening a pop-up again. Waits between taps give windows time to slide, and CanTap tells whether
 * the player could really press a button.
 */
#include <gmock/gmock.h>

#include "core/effects/shine_animations.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "loadout/abilities/ability.h"
#include "loadout/drones/drone_menu.h"
#include "loadout/loadout_fixture.h"
#include "loadout/menu/ability_frame.h"
#include "loadout/menu/ability_pop_up.h"
#include "plane/modules/item_selection_panel.h"
#include "plane/modules/module_slot.h"
#include "progression/inventory/deck_slot.h"
#include "progression/inventory/inventory_container_button.h"

// The inventory as a player meets it: the deck, the module pop-up, and levelling through the pop-ups.
class InventoryTest : public LoadoutFixture {
protected:
    // The level and gems are saved before the launch, and the menu's offers are closed before the
    // Inventory button is tapped.
    void OpenInventory(int levelIndex, float gems) {
        game.Set("LevelIndex", levelIndex);
        game.Set("Gem_Amount", gems);
        game.Launch();
        CloseMenuOffers();
        game.Tap("Inventory");
    }
    static ModuleDeckSlot& DeckSlotAt(int index) { return *Modules().moduleDeckSlots.at(index); }
};

TEST_F(InventoryTest, TheDeckOpensWithTheLevelAndTellsWhenTheRestOpen) {
    OpenInventory(3, 0);
    int usable = Modules().UsableSlotCount();
    // Stops the test if no slot is locked, since the lookup of the first locked slot further down
    // would then run past the deck.
    ASSERT_LT(usable, ModuleManager::kDeckSize);
    for (int slot = 0; slot < ModuleManager::kDeckSize; ++slot) {
        SCOPED_TRACE(slot);
        // A locked slot does not count as empty, so isEmpty alone tells where a module can go.
        EXPECT_EQ(DeckSlotAt(slot).isEmpty, slot < usable);
        EXPECT_EQ(DeckSlotAt(slot).lockText->Object().ActiveSelf(), slot >= usable);
    }
    // The first slot that is still locked opens at the first level index with more slots, shown from 1.
    auto opening = std::ranges::find_if(Modules().slotCountsByLevel, [&](int count) { return count > usable; });
    // The distance from the start of the list is the level index. If the first larger count were
    // at index 4, the text would be "Level 5".
    EXPECT_EQ(DeckSlotAt(usable).lockText->text,
              fmt::format("Level {}", opening - Modules().slotCountsByLevel.begin() + 1));

    // With every slot usable there is no lock to tell of, and nothing is read past the end.
    game.Set("LevelIndex", 30);
    game.Restart();
    game.Tap("Inventory");
    for (int slot = 0; slot < ModuleManager::kDeckSize; ++slot)
        EXPECT_FALSE(DeckSlotAt(slot).lockText->Object().ActiveSelf());
}

// The first level costs 5 cards and 30 gems, so 60 cards become 55 and 5000 gems become 4970. The
// pop-up stays open after levelling, which lets Equip be tapped next. The restart then shows that
// both the level and the place in the deck were saved.
TEST_F(InventoryTest, TheModulePopUpEquipsLevelsUpAndShowsTheTop) {
    game.Set("Module_0_equipped", 0);
    game.Set("Module_0_cardCount", 60);
    OpenInventory(30, 5000);
    game.Tap("Cards/Module0");
    EXPECT_TRUE(game.Shows("+10% damage"));
    ASSERT_TRUE(game.CanTap("ModulePopUp/Window/Body/Actions/Equip"));
    game.Tap("ModulePopUp/Window/Body/Actions/LevelUp");
    EXPECT_EQ(Modules().allPlaneModules[0]->GetLevel(), 1);
    EXPECT_EQ(Save::GetInt("Module_0_cardCount"), 55);
    EXPECT_FLOAT_EQ(Gems().Amount(), 4970);

    game.Tap("ModulePopUp/Window/Body/Actions/Equip");
    EXPECT_EQ(DeckSlotAt(0).equippedModuleId, 0);
    game.Restart();
    CloseMenuOffers();
    EXPECT_TRUE(Modules().allPlaneModules[0]->IsEquipped());
    EXPECT_EQ(Modules().allPlaneModules[0]->GetLevel(), 1);

    // Written while the game runs, before the pop-up is opened again from the deck slot. At level
    // 4 the button reads MAX and takes no tap.
    game.Set("Module_0_level", 4);
    game.Tap("Inventory");
    game.Tap("ModuleSlot0");
    EXPECT_TRUE(game.CanTap("ModulePopUp/Window/Body/Actions/Unequip"));
    EXPECT_EQ(game.TextAt("ModulePopUp/Window/Body/Actions/LevelUp"), "MAX");
    EXPECT_FALSE(game.CanTap("ModulePopUp/Window/Body/Actions/LevelUp"));
}

// The pop-up opens for a locked module, but none of its three actions can be tapped, not even the
// one for a full deck.
TEST_F(InventoryTest, ALockedModuleOpensButCannotBeEquipped) {
    OpenInventory(2, 0);
    game.Tap("Cards/Module9");
    EXPECT_TRUE(ItemSelectionPanel::Instance()->blackTransparent->ActiveSelf());
    EXPECT_FALSE(game.CanTap("ModulePopUp/Window/Body/Actions/Equip"));
    EXPECT_FALSE(game.CanTap("ModulePopUp/Window/Body/Actions/SlotsFull"));
    EXPECT_FALSE(game.CanTap("ModulePopUp/Window/Body/Actions/LevelUp"));
}

// Cards of a module can be won before the campaign opens it, and they level it up all the same.
TEST_F(InventoryTest, ALockedModuleWithItsCardsAndGemsCanBeLevelledUp) {
    game.Set("Module_9_equipped", 0);
    game.Set("Module_9_cardCount", 100);
    OpenInventory(2, 5000);
    // The rest proves something only if the module is still locked at this level.
    ASSERT_FALSE(Modules().allPlaneModules[9]->IsUnlocked());
    game.Tap("Cards/Module9");
    game.Tap("ModulePopUp/Window/Body/Actions/LevelUp");
    EXPECT_EQ(Modules().allPlaneModules[9]->GetLevel(), 1);
    // Levelling neither closes the pop-up nor unlocks the module, so Equip stays out of reach.
    EXPECT_TRUE(ItemSelectionPanel::Instance()->blackTransparent->ActiveSelf());
    EXPECT_FALSE(game.CanTap("ModulePopUp/Window/Body/Actions/Equip"));
}

// Modules before index kDeckSize fill the deck, and the one at that index is the only one left
// unseen. Opening it must therefore clear its own badge and the badge on the menu button together.
TEST_F(InventoryTest, AFullDeckOffersNoRoomAndTheLastUnseenModuleTakesTheBadgesAlong) {
    OpenInventory(30, 0);
    const int fresh = ModuleManager::kDeckSize;
    ASSERT_GT(Count(Modules().allPlaneModules), fresh);
    for (int index = 0; index < Count(Modules().allPlaneModules); ++index) {
        PlaneModule& module = *Modules().allPlaneModules[index];
        Save::SetFlag(module.EquippedKey(), index < fresh);
        if (index != fresh) module.SetModuleSeen();
    }
    // The flags were written straight to the save, and the restart makes the game load them.
    game.Restart();
    CloseMenuOffers();
    ASSERT_TRUE(Modules().newModuleContainerImage->ActiveSelf());
    game.Tap("Inventory");

    const PlaneModule& unseen = *Modules().allPlaneModules[fresh];
    ModuleSlot& slot = *Modules().allModuleSlots[fresh];
    EXPECT_TRUE(slot.newImage->ActiveSelf());
    // Cards are named by module ID, which need not equal the index in the list.
    game.Tap("Cards/Module" + std::to_string(unseen.moduleID));
    // With the deck full, this button is shown and Equip cannot be tapped.
    EXPECT_TRUE(ItemSelectionPanel::Instance()->slotsFullBtn->ActiveSelf());
    EXPECT_FALSE(game.CanTap("ModulePopUp/Window/Body/Actions/Equip"));
    EXPECT_FALSE(slot.newImage->ActiveSelf());
    EXPECT_FALSE(Modules().newModuleContainerImage->ActiveSelf());
}

// At level 4, no amount of cards and gems may raise the badge. At level 3 the same riches do raise
// it, and the level-up that reaches the top clears it again.
TEST_F(InventoryTest, AMaxedOrSeenFeatureShowsNoBadges) {
    game.Set("AbilitiesInit", 1);
    game.Set("Shockwave_collectedcard", 500);
    game.Set("Shockwave_level", 4);
    // Before the second ability opens, so that the cards which an old save is owed make no other one levellable.
    OpenInventory(10, 99999);
    EXPECT_FALSE(Abilities().inventoryMenuExclamation->ActiveSelf());

    game.Set("Shockwave_level", 3);
    game.Restart();
    CloseMenuOffers();
    EXPECT_TRUE(Abilities().inventoryMenuExclamation->ActiveSelf());
    game.Tap("Inventory");
    game.Tap("AbilitiesTab");
    game.Tap("Cards/Shockwave");
    // Waits until the button can be tapped, as the pop-up has only just been opened.
    game.TapWhenReady("AbilityPopUp/Window/Body/Actions/LevelUp");
    EXPECT_EQ(Save::GetInt("Shockwave_level"), 4);
    EXPECT_FALSE(Abilities().inventoryMenuExclamation->ActiveSelf());
    EXPECT_FALSE(Abilities().abilityFrames.front()->newImage->ActiveSelf());
}

// The first drone costs all 300 gems, and its purchase level is the level index at that moment, 3.
// Its first level then takes exactly 10 cards and 250 gems, which leaves both at zero.
TEST_F(InventoryTest, ADroneIsBoughtWithItsGemsAndLevelledInItsPanel) {
    game.Set("LevelIndex", 3);
    game.Set("Gem_Amount", 300.0f);
    game.Launch();
    CloseMenuOffers();
    // Built in the closed menu, the frames' buy buttons shine when the gems can pay, and quietly.
    EXPECT_THAT(game.TakeLog(), testing::Not(testing::Contains(testing::HasSubstr("Material is"))));
    for (const Ref<DroneFrame>& frame : Drones().droneFrames) {
        SCOPED_TRACE(frame->droneSO->droneName());
        // The same limit as the gems in the save. A price equal to the gems counts as affordable.
        const bool affordable = frame->droneSO->dronePurchaseCost <= 300;
        EXPECT_EQ(frame->buyButtonRenderer->Get<Image>()->material.shineOn, affordable);
    }
    game.Tap("DroneButton");
    game.Tap("Frames/DroneFrame");
    game.Tap("DronePurchase/Window/Body/Purchase");
    auto shotgun = Drones().FindDrone(0);
    EXPECT_TRUE(shotgun->IsPurchased());
    EXPECT_EQ(shotgun->PurchaseLevel(), 3);
    EXPECT_FLOAT_EQ(Gems().Amount(), 0);

    shotgun->SetCardCount(10);
    Gems().SetAmount(250);
    game.Step(0.6f);
    game.Tap("Frames/DroneFrame");
    game.Tap("DroneInformation/Window/Body/Actions/LevelUp");
    game.Tap("DroneInformation/Window/Body/Actions/Equip");
    game.Restart();
    // Looked up again because the last check compares pointers, and one from before the restart
    // need not be the same object.
    shotgun = Drones().FindDrone(0);
    EXPECT_EQ(shotgun->DroneLevel(), 1);
    EXPECT_EQ(shotgun->CardCount(), 0);
    EXPECT_FLOAT_EQ(Gems().Amount(), 0);
    EXPECT_EQ(Drones().currentDroneSO, shotgun);
}

// Levels above the range are read as 4 and those below it as 0. The plane index of 99 has no check
// of its own: the run has to start in spite of it, with the equipped ability on the plane.
TEST_F(InventoryTest, ADamagedSaveIsReadWithinBounds) {
    game.Set("AbilitiesInit", 1);
    game.Set("UltiesInit", 1);
    game.Set("Shockwave_level", 9);
    game.Set("equippedability", "Shockwave");
    game.Set("Laser_level", -2);
    game.Set("Module_0_equipped", 1);
    game.Set("Module_0_level", 7);
    game.Set("SelectedPlaneIndex", 99);
    OpenInventory(30, 0);
    EXPECT_EQ(Abilities().equippedAbility->GetCurrentLevel(), 4);
    EXPECT_EQ(Ultimates().allUltimates.front()->GetCurrentLevel(), 0);
    EXPECT_EQ(Modules().allPlaneModules.front()->GetLevel(), 4);
    Play();
    EXPECT_TRUE(Plane().GetInChildren<Ability>());
}

TEST_F(InventoryTest, APopUpReopenedWhileItClosesStaysOpen) {
    game.Set("AbilitiesInit", 1);
    OpenInventory(30, 0);
    game.Tap("AbilitiesTab");
    game.Tap("Cards/Ghost");
    game.TapWhenReady("AbilityPopUp/Window/Close");
    // Closed, its window has begun to slide away when it is opened again.
    game.Step(0.15f);
    // The pop-up must already be inactive here, or opening it again would not meet a closing
    // window.
    ASSERT_FALSE(Abilities().abilityPopUp->Object().ActiveSelf());
    Abilities().OpenPopUpMenu(Abilities().allAbilities.back());
    // Long enough for a leftover closing slide to finish. If the slide were still running, it
    // would carry the window away from kOpenY and the last check would fail.
    game.Step(1);
    EXPECT_TRUE(game.CanTap("AbilityPopUp/Window/Body/Actions/Equip"));
    EXPECT_FLOAT_EQ(Abilities().abilityPopUp->popUp->LocalPosition().y, AbilityPopUp::kOpenY);
}

// An ability's count is coloured by tags in its text, a module's by the colour of the text.
TEST_F(InventoryTest, APopUpColoursItsCardCountByWhetherItHasEnough) {
    game.Set("AbilitiesInit", 1);
    game.Set("Module_0_equipped", 0);
    OpenInventory(30, 0);
    // Set once the game has started, since an old save at this level is first topped up to the cards it was paid.
    game.Set("Shockwave_collectedcard", 7);
    game.Set("Module_0_cardCount", 4);
    const Text& abilityCount = *Abilities().abilityPopUp->cardCountText;
    const Text& moduleCount = *ItemSelectionPanel::Instance()->cardCountText;
    const int abilityNeed = Abilities().allAbilities.front()->GetCardCountForLevelUp();
    const int moduleNeed = Modules().allPlaneModules.front()->GetCardCountForLevelUp();
    // The texts below contain these numbers, so a changed price stops the test here and not at a
    // puzzling string.
    ASSERT_EQ(abilityNeed, 8);
    ASSERT_EQ(moduleNeed, 5);

    game.Tap("AbilitiesTab");
    game.Tap("Cards/Shockwave");
    EXPECT_EQ(abilityCount.text, "<color=red>7/8</color>");
    // The save is changed behind the open pop-up, so it is closed and opened again to read the new
    // count.
    Save::SetInt("Shockwave_collectedcard", 8);
    game.TapWhenReady("AbilityPopUp/Window/Close");
    // Lets the closing window slide away before the card is tapped again.
    game.Step(0.6f);
    game.Tap("Cards/Shockwave");
    EXPECT_EQ(abilityCount.text, "<color=green>8/8</color>");
    // PlainText drops the colour tags, leaving what the player reads.
    EXPECT_EQ(abilityCount.PlainText(), "8/8");

    game.TapWhenReady("AbilityPopUp/Window/Close");
    game.Step(0.6f);
    game.Tap("ModulesTab");
    game.Tap("Cards/Module0");
    // The module's text has no tags, so its colour is checked separately: kShortColor at 4 of 5
    // and white at 5.
    EXPECT_EQ(moduleCount.text, "4/5");
    EXPECT_EQ(moduleCount.color, FeaturePopUp::kShortColor);
    Save::SetInt("Module_0_cardCount", 5);
    game.Tap("ModulePopUp/Window/Close");
    game.Step(0.6f);
    game.Tap("Cards/Module0");
    EXPECT_EQ(moduleCount.color, kWhite);
}

TEST_F(InventoryTest, TheOpenTabWidensAndLendsTheRuleItsColour) {
    game.Set("AbilitiesInit", 1);
    OpenInventory(30, 0);
    const auto& tabs = *Scenes::Find<InventoryContainerButtonController>();
    // Finds a tab by its place in the controller's list. Index 1 is the abilities tab, and at()
    // throws if the index is out of range.
    const auto tab = [&](int index) -> InventoryContainerButton& {
        return *tabs.panelsAndButtons.at(index).button->Get<InventoryContainerButton>();
    };
    game.Tap("AbilitiesTab");
    game.Step(0.3f);
    EXPECT_TRUE(tab(1).selected);
    EXPECT_FALSE(tab(0).selected);
    EXPECT_FLOAT_EQ(tab(1).layoutElement->preferredWidth, InventoryContainerButton::kSelectedWidth);
    EXPECT_FLOAT_EQ(tab(0).layoutElement->preferredWidth, -1);
    // The lines take the first of the open tab's line colours.
    for (const Ref<Image>& line : tabs.lines) EXPECT_EQ(line->color, tab(1).lineColors.front());
    EXPECT_EQ(tab(1).selectionImages.back()->color, tab(1).selectionColors.back());

    // The open tab again changes nothing.
    game.Tap("AbilitiesTab");
    // Tapping the open tab must not act as a toggle: it stays selected and keeps its width.
    game.Step(0.3f);
    EXPECT_TRUE(tab(1).selected);
    EXPECT_FLOAT_EQ(tab(1).layoutElement->preferredWidth, InventoryContainerButton::kSelectedWidth);
}
