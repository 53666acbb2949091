#pragma once

#include <string>
#include <vector>

#include "core/economy/item_type.h"
#include "core/singleton.h"
#include "engine/scene/template.h"

class Button;
class CanvasGroup;
class Text;

// A coin reward that can be claimed from a level on.
struct MainMenuReward {
    int rewardNeedLevel = 0;  // a level index
    int rewardAmount = 0;
    ItemType rewardItemType = ItemType::Coin;  // stored, but a claim always pays coins
    bool isClaimed = false;
    std::string description;
    int rewardId = 0;
};

// The stored list, as "MainMenuRewardData" holds it.
struct MainMenuRewardData {
    std::vector<MainMenuReward> mainMenuRewards;

    std::string ToJson() const;
    static std::optional<MainMenuRewardData> FromJson(std::string_view text);  // none if it cannot be read
};

// The menu's page of rewards for levels reached. The stored list replaces the authored one for good.
class RewardPage : public Singleton<RewardPage> {
public:
    static constexpr char kSaveKey[] = "MainMenuRewardData";

    std::vector<MainMenuReward> mainMenuRewards;  // authored
    Ref<CanvasGroup> panelCanvas;
    Ref<SceneObject> contentParent;
    Template rewardElementPrefab;
    Ref<SceneObject> exclamationTransform;

    void OpenPanel();
    void ClosePanel();
    void LoadMainMenuRewardData();
    void SaveMainMenuRewardData();
    void CreatePanel();
    bool IsClaimable(const MainMenuReward& reward) const;

private:
    void OnCreated() override;
};

// One reward of the page.
class RewardElement : public Component {
public:
    Ref<Text> unlockLevelText;
    Ref<Text> descriptionText;
    Ref<Text> rewardAmountText;
    Ref<Button> claimButton;
    Ref<Button> notAvaibleClaimButton;
    Ref<SceneObject> claimDoneTransform;

    // `rewardId` is the reward's place in the page's list, counted from 1.
    void Initiliaze(const MainMenuReward& reward, int rewardId);

private:
    void OnCreated() override;
    void Claim();

    int rewardId = 0;
};
