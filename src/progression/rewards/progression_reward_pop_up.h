#pragma once

#include <vector>

#include "engine/scene/component.h"

class Text;

// One row of the stage pop-up: whether the boss is beaten, and what it pays.
class ProgressionStageFrame : public Component {
public:
    Ref<SceneObject> gemRewardArea;
    Ref<SceneObject> cardRewardArea;
    Ref<SceneObject> bossIcon;
    Ref<SceneObject> checkedIcon;
    Ref<Text> gemRewardText;
    Ref<Text> cardRewardText;

    bool ClaimControl(int level, int stage);  // returns whether it is completed
    void SetGemReward(int amount);
    void SetCardReward(int amount);
    void OpenCardInformationPanel();

private:
    int levelIndex = 0;
    int stageIndex = 0;
};

// Lists the boss stages of a level of the road.
class ProgressionRewardPopUp : public Component {
public:
    std::vector<Ref<ProgressionStageFrame>> progressionStageFrames;
    Ref<SceneObject> window;
    Ref<Text> titleText;
    Ref<SceneObject> tapToCloseText;
    Ref<SceneObject> closeButton;  // over the whole screen, behind the window

    void Open();
    void Close();
    void SetProgressionFrames(int level);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void ShowWaysOut(bool shown);
};
