#pragma once

#include "progression/tutorials/tutorial.h"

class ScrollView;
class UiRect;

// After the module tutorial: into the shop, where the first of the daily free rewards is claimed. Only the module
// tutorial starts it, so one left midway does not come back.
class DailyFreeRewardTutorial : public Tutorial {
public:
    static constexpr char kDoneKey[] = "DailyFreeRewardTutorial";

    // Not done yet, and the first claim is still free: a player who has claimed on their own has found the way, and
    // the next claim wants an advertisement, which may not be there to watch.
    static bool IsDue();

    Ref<MenuButton> bottomShopButton;
    TutorialArrow menuShopButtonArrow;
    Ref<SceneObject> shopPanel;
    Ref<ScrollView> scrollRect;   // the shop's list
    Ref<UiRect> targetTransform;  // the free rewards' block in it
    TutorialArrow claimButtonArrow;

protected:
    Routine ExecuteTutorial() override;
};
