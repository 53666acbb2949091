#pragma once

#include "engine/scene/component.h"

class Button;
class TextField;

// A developer's drawer for setting the balances and the level. It stays open over a restart.
class FakeRewardCalculator : public Component {
public:
    Ref<TextField> coinAmount;
    Ref<TextField> gemAmount;
    Ref<TextField> targetLevel;
    Ref<Button> coinEarnButton;
    Ref<Button> gemEarnButton;
    Ref<Button> goLevelButton;
    Ref<Button> openPanelButton;
    Ref<SceneObject> closeTransform;
    Ref<SceneObject> openTransform;

    void OpenButtonPressed();
    void CloseButtonPressed();

private:
    void OnStarted() override;
    void GoToLevel();
};
