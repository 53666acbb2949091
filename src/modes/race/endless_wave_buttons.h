#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "liveops/daily/daily_free_reward_data.h"

class Button;
class DailyFreeRewardFrame;
class Text;
class UIGlowController;

// The race board's start button: the gems that the next run costs, lit only while they can be paid.
class EndlessWaveStartButton : public Component {
public:
    std::vector<Ref<UIGlowController>> glowControllers;
    bool isInitiliazed = false;
    Ref<Text> costText;
    Ref<Button> button;
    std::vector<Ref<SceneObject>> extraVisuals;  // shown only while the run is affordable
    Ref<SceneObject> costParent;
    Ref<SceneObject> costIncreaseText;  // the note that each run costs more

    void Enable(int cost);
    void Initiliaze();
};

// Closes the race board.
class EndlessWaveCloseButton : public Component {
    void OnStarted() override;
};

// The race's result: the final place, and its rewards to claim with one press.
class EndlessWavePopUp : public Component {
public:
    Ref<Text> orderText;
    Ref<Text> nametext;
    Ref<Button> claimButton;
    std::vector<Ref<DailyFreeRewardFrame>> dailyFreeRewardFrames;  // at least three
    std::vector<DailyFreeRewardData> dailyFreeRewardDatas;

    void Init(const std::string& name, int order, std::vector<DailyFreeRewardData> rewards);
    void ClaimButtonPressed();
    void GetReward(const DailyFreeRewardData& data, DailyFreeRewardFrame& frame);
    static std::string GetOrdinalString(int order);
};

// Keeps the race's promotion out of reach for a moment after it shows, so that a tap meant for the menu misses it.
class ChampionsRushPopUp : public Component {
public:
    std::vector<Ref<SceneObject>> startCloseTransforms;

private:
    void OnEnabled() override;
};
