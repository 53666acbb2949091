#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "liveops/daily/daily_free_reward_data.h"
#include "monetization/store/chain/endless_reward.h"

class Button;
class CanvasGroup;
class DailyFreeRewardFrame;
class Text;

// One frame of the paid reward chain: its reward slots, and a claim button when it is free or a buy button when it
// is paid. Only the top frame of the chain is unlocked.
class EndlessRewardFrame : public Component {
public:
    std::vector<Ref<DailyFreeRewardFrame>> rewardFrames;
    Ref<Button> claimButton;
    Ref<CanvasGroup> claimButtonCanvasGroup;
    Ref<Button> iapPurchaseButton;
    Ref<CanvasGroup> iapButtonCanvasGroup;
    Ref<Text> priceText;
    Ref<SceneObject> iapButtonHolder;
    Ref<SceneObject> lockTransform;

    Signal<EndlessRewardFrame&> OnFreeRewardClaimed;
    Signal<EndlessRewardFrame&> OnPaidRewardPurchased;

    void InitializeFree(std::vector<EndlessReward> rewards, bool locked);
    void InitializePaid(std::vector<EndlessReward> rewards, int tier, bool locked);
    void SetLocked(bool locked);
    void MarkAsClaimed();
    void OnPurchaseSuccess() { OnPaidRewardPurchased(*this); }

    const std::vector<EndlessReward>& CurrentRewards() const { return currentRewards; }
    bool IsPaid() const { return isPaid; }
    bool IsLocked() const { return isLocked; }
    bool IsClaimed() const { return isClaimed; }
    int CurrentTier() const { return currentTier; }
    const std::string& ProductId() const { return currentProductId; }
    std::vector<Ref<SceneObject>> GetSubRewardTransforms() const;  // where each reward flies from

    // The chain's moves. Each calls back when it is done.
    void SetAlpha(float alpha);
    Tween FadeOutUp(float duration, float moveDistance, Action onComplete = {});
    Tween MoveToAnchoredPosition(Vec2 targetPosition, float duration, Action onComplete = {});
    Tween FadeInAndMoveToPosition(Vec2 targetPosition, float duration, Action onComplete = {});

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void CreateRewardData();
    void SetupRewardFrame();
    void UpdateVisualState();
    void UpdateIAPPrice();
    void OnClaimButtonClicked();
    void OnIAPButtonClicked();

    std::vector<EndlessReward> currentRewards;
    std::vector<DailyFreeRewardData> rewardDatas;
    bool isPaid = false;
    bool isLocked = false;
    bool isClaimed = false;
    int currentTier = 0;
    std::string currentProductId;
    Ref<CanvasGroup> canvasGroup;
};
