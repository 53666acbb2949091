#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "liveops/tasks/reward.h"

class Button;
class Image;
class Slider;
class Text;

// A chest on the week's star track. It opens the chest panel, which pays it.
class StarChest : public Component {
public:
    Ref<SceneObject> exclamation;  // while it is ready
    Ref<SceneObject> claimButton;  // optional; while it is ready
    Ref<SceneObject> starText;     // hidden while it is ready
    Ref<Button> chestButton;

    static Signal<>& OnStarChestOpened();  // any chest's panel has paid it

    bool IsReady() const { return ready; }
    void SetReadyToChest();
    void SetLocked();
    void OpenStarChest();

private:
    bool ready = false;
};

// The weekly page's slider of star points, with a chest at each threshold.
class StarSlider : public Component {
public:
    Ref<Slider> starSlider;
    Ref<Text> currentStarCountText;
    std::vector<int> rewardPoints;  // ascending, one for each chest
    std::vector<Ref<StarChest>> starChests;

    void UpdateSlider();
    void RewardControl();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

// One reward of the chest panel: shows an amount and pays it in the same step.
class RewardFrame : public Component {
public:
    Ref<Text> rewardAmountText;
    Ref<Image> rewardImage;

    void SetReward(const Zolvane::Reward& reward, float amount);
};

// Opens a chest: coins by the price of an upgrade, gems and cards from the current level's rewards.
class ChestRewardPanel : public Component {
public:
    std::vector<Ref<RewardFrame>> rewardFrames;  // coins, gems, cards
    Zolvane::Reward coinReward;
    Zolvane::Reward gemReward;
    Zolvane::Reward cardReward;  // only shown: the cards are added to their keys
    Ref<SceneObject> closedChest;
    Ref<SceneObject> openedChest;
    Ref<SceneObject> rewardsBorderFrame;
    Ref<SceneObject> openChestButton;
    Ref<SceneObject> closePanelButton;
    Ref<SceneObject> tapToOpenText;
    Ref<SceneObject> tapToCloseText;
    Ref<SceneObject> unboxExplosion;

    // Opened for a star chest, the panel moves the track on in the step that pays it, so that a quit in between
    // keeps the chest.
    void OpenForStarChest();
    void StartOpeningAnimation();
    void OpenChest();
    void ClosePanel();
    void GiveRandomRewards();

private:
    bool forStarChest = false;
    bool opening = false;
};
