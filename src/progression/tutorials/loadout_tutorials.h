#pragma once

#include "progression/tutorials/tutorial.h"

class DailyFreeRewardTutorial;
class InventoryContainerButtonController;

// From level index 2: into the inventory, and a first module into the deck.
class ModuleTutorial : public Tutorial {
public:
    static constexpr char kDoneKey[] = "ModuleTutorialComplete";

    Ref<MenuButton> bottomModuleButton;
    TutorialArrow menuModuleButtonArrow;
    Ref<SceneObject> moduleMenu;
    TutorialArrow moduleSelectArrow;
    Ref<SceneObject> modulePopUp;
    TutorialArrow popUpArrow;
    std::vector<Ref<Button>> containerButtons;             // the inventory's tabs
    Ref<DailyFreeRewardTutorial> dailyFreeRewardTutorial;  // it follows this one

protected:
    Routine ExecuteTutorial() override;
};

// At level index 6: the first ability, equipped from its pop-up, which cannot be left before.
class AbilityTutorial : public Tutorial {
public:
    static constexpr char kDoneKey[] = "AbilityTutorialComplete";
    static constexpr int kAtLevel = 6;

    Ref<MenuButton> bottomAbilityButton;
    TutorialArrow menuAbilityButtonArrow;
    Ref<SceneObject> inventoryObject;
    Ref<InventoryContainerButtonController> inventoryContainerButtonController;
    TutorialArrow abilityBuyArrow;
    Ref<SceneObject> abilityPopUp;
    TutorialArrow popUpArrow;
    Ref<Button> popUpExitButton;
    Ref<Button> popUpExitButton2;
    std::vector<Ref<Button>> containerButtons;

protected:
    Routine ExecuteTutorial() override;
};

// The drone list from the fight page, and a drone's pop-up.
class DroneTutorial : public Tutorial {
public:
    static constexpr char kDoneKey[] = "DroneTutorialComplete";

    Ref<SceneObject> sceneMask;
    TutorialArrow dronesMenuButtonArrow;
    Ref<SceneObject> droneMenu;
    Ref<Button> closeButton1;
    TutorialArrow droneSelectArrow;  // the first drone's frame, when none is given
    Ref<SceneObject> dronePopUp;
    TutorialArrow popUpArrow;

protected:
    Routine ExecuteTutorial() override;
};
