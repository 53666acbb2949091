#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "progression/cards/feature.h"
#include "progression/rewards/level_reward.h"

class Button;
class CanvasGroup;
class CardInformationFrame;
class Image;
class Text;

// A shop tile that sells a bundle of feature cards for gems, once in each window of the device's UTC clock. Its keys
// end with its object's name, so several chests can stand side by side.
class DailyChest : public Component {
public:
    int offerHoursInterval = 24;
    int chestUnlockLevel = 1;
    int gemCost = 100;
    int cardCount = 10;
    Ref<Button> buyButton;
    Ref<Image> buyButtonBorder;
    Ref<Text> buyButtonText;
    Ref<Text> timerText;  // optional
    std::vector<Ref<CardInformationFrame>> cardInformationFrames;
    Ref<SceneObject> purchasedTransform;
    Ref<CanvasGroup> cardInformationFramesParent;
    std::vector<std::shared_ptr<Feature>> features;  // modules, abilities, ultimates and drones, whose cards it rolls

    CardRewards cachedRewards;

    std::string OfferEndKey() const { return "ChestOfferEnd_" + Object().name; }
    std::string PurchasedFlagKey() const { return "ChestPurchased_" + Object().name; }
    std::string RewardKey() const { return "ChestRewards_" + Object().name; }
    DateTime OfferEndTime() const;  // the smallest date when it is missing or unreadable
    void SetOfferEndTime(DateTime end) const;
    bool PurchasedInThisWindow() const;
    void SetPurchasedInThisWindow(bool purchased) const;

    // How many kinds a bundle of `cards` cards is spread over, at most.
    static int EntriesFor(int cards);

    void OnBuyButtonPressed();
    void EnsureOfferWindow();
    CardRewards LoadRewards();
    void RollAndSaveRewards();
    CardRewards CalculateReward() const;
    void RefreshUI();
    void UpdateTimerVisibility();
    void UpdatePurchasedVisibility();
    void UpdateCardVisuals();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Update() override;
    bool Prepare();
    bool InWindow() const;
};
