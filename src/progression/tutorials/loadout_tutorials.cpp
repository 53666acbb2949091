#include "progression/tutorials/loadout_tutorials.h"

#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "loadout/abilities/ability_so.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/drones/drone_menu.h"
#include "plane/modules/module_manager.h"
#include "progression/inventory/inventory_container_button.h"
#include "progression/tutorials/daily_free_reward_tutorial.h"

namespace {
constexpr int kAbilityTab = 1;
}  // namespace

// The module and ability tutorials can both be due at a load; the second waits for the first.
Routine ModuleTutorial::ExecuteTutorial() {
    if (IsTutorialActive()) co_await Until([] { return !IsTutorialActive(); });
    SetTutorialActive(true);
    LockBar(bottomModuleButton);
    co_await Seconds(kSettleSeconds);

    Point(menuModuleButtonArrow);
    co_await Until([this] { return IsShownInScene(moduleMenu); });

    LockBar();
    Point(moduleSelectArrow);
    SetInteractable(containerButtons, false);
    co_await Until([this] { return IsShownInScene(modulePopUp); });

    Point(popUpArrow);
    SetInteractable(containerButtons, true);
    co_await Until(
        [this] { return !ModuleManager::Instance()->equippedModules.empty() || !IsShownInScene(modulePopUp); });

    StopPointing();
    UnlockBar();
    Save::SetInt(kDoneKey, 1);
    // The free rewards' tutorial carries on, and clears the flag itself; without it the flag would stay set and the
    // play button dead.
    if (dailyFreeRewardTutorial && DailyFreeRewardTutorial::IsDue()) {
        dailyFreeRewardTutorial->Object().SetActive(true);
    } else {
        SetTutorialActive(false);
    }
}

Routine AbilityTutorial::ExecuteTutorial() {
    if (IsTutorialActive()) co_await Until([] { return !IsTutorialActive(); });
    SetTutorialActive(true);
    LockBar(bottomAbilityButton);
    co_await Seconds(kSettleSeconds);

    Point(menuAbilityButtonArrow);
    co_await Until([this] { return inventoryObject->ActiveSelf(); });

    LockBar();
    inventoryContainerButtonController->OpenByIndex(kAbilityTab);
    Point(abilityBuyArrow);
    SetInteractable(containerButtons, false);
    co_await Until([this] { return abilityPopUp->ActiveSelf(); });

    Point(popUpArrow);
    SetInteractable({popUpExitButton, popUpExitButton2}, false);
    SetInteractable(containerButtons, true);
    co_await Until([] { return Save::Has(kEquippedAbilityKey); });

    SetInteractable({popUpExitButton, popUpExitButton2}, true);
    StopPointing();
    UnlockBar();
    Save::SetInt(kDoneKey, 1);
    SetTutorialActive(false);
}

// The veil dims the menu here: the menu's own dimming lies over the fight page and would block the drones' button.
Routine DroneTutorial::ExecuteTutorial() {
    SetTutorialActive(true);
    SetShown(sceneMask, true);
    LockBar();
    co_await Seconds(kSettleSeconds);

    Point(dronesMenuButtonArrow);
    co_await Until([this] { return droneMenu->ActiveSelf(); });

    SetShown(sceneMask, false);
    closeButton1->interactable = false;
    const auto& frames = DroneManager::Instance()->droneFrames;
    if (!droneSelectArrow.target && !frames.empty()) droneSelectArrow.target = frames.front()->Get<UiRect>();
    Point(droneSelectArrow);
    co_await Until([this] { return dronePopUp->ActiveSelf(); });

    Point(popUpArrow);
    closeButton1->interactable = true;
    co_await Until([this] { return DroneManager::Instance()->currentDroneSO || !dronePopUp->ActiveSelf(); });

    StopPointing();
    UnlockBar();
    Save::SetInt(kDoneKey, 1);
    SetTutorialActive(false);
}
