#pragma once

#include "core/singleton.h"
#include "engine/scene/template.h"
#include "engine/time/date_time.h"
#include "engine/ui/ui_rect.h"
#include "monetization/store/chain/endless_reward.h"

class Button;
class EndlessRewardFrame;
class Text;

// The paid reward chain of the menu: for a cycle of trusted time, a column of three frames of which only the top one
// can be taken. Every fourth frame is paid for with one of eight tier products; taking a frame brings a new one in
// below. When the cycle ends, the chain starts over.
class EndlessRewardController : public Singleton<EndlessRewardController> {
public:
    static constexpr char SAVE_KEY[] = "EndlessReward_SaveData";
    static constexpr char kPaidCreditKey[] = "EndlessReward_PaidCredits";

    EndlessRewardData rewardData;
    int freeRewardsBeforePaid = 3;
    float cycleHours = 48;
    float animationDuration = 0.4f;

    Ref<SceneObject> panelTransform;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Text> timerText;
    Ref<SceneObject> contentTransform;
    // From the top down: above the chain, its three places, and below it.
    Ref<UiRect> fadeOutPosition, topPosition, middlePosition, bottomPosition, fadeInPosition;
    Template freeFramePrefab;
    Template paidFramePrefab;
    Ref<SceneObject> notificationDot;

    void OpenPanel();
    void ClosePanel();

    bool IsCycleActive() const;
    DateTime CycleEndTime() const;
    int TotalClaimedCount() const { return saveData.totalClaimedCount; }
    const EndlessRewardSaveData& Record() const { return saveData; }
    int PaidCredits() const;  // tier purchases not yet spent on a paid frame
    bool IsAnimating() const { return isAnimating; }
    const std::vector<Ref<EndlessRewardFrame>>& ActiveFrames() const { return activeFrames; }

    void OnFreeRewardClaimed(EndlessRewardFrame& frame);
    void OnPaidRewardPurchased(EndlessRewardFrame& frame);
    void OnIAPPurchaseCompleted(const std::string& productId);
    void CheckAndResetCycle();

private:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDestroyed() override;

    static bool IsSwitchedOn();
    void LoadSaveData();
    void Store() const;
    void ResetCycle();
    void CancelTransition();
    void GenerateInitialFrames();
    void SetupFrames();
    void ClearFrames();
    Ref<EndlessRewardFrame> CreateFrame(const EndlessRewardFrameData& state, const UiRect& anchor, bool locked);
    void ClaimReward(EndlessRewardFrame& frame);
    bool TakeTopFrame(const std::vector<Ref<SceneObject>>& origins);  // false for a paid frame not paid for
    void GiveRewards(const std::vector<EndlessReward>& rewards, const std::vector<Ref<SceneObject>>& origins);
    void SpendPaidCredit();
    Routine AnimateFrameTransition();
    Routine TimerRoutine();
    void UpdateTimerDisplay();
    void UpdateNotificationDot();

    EndlessRewardSaveData saveData;
    bool loaded = false;
    bool isAnimating = false;
    std::vector<Ref<EndlessRewardFrame>> activeFrames;
    RoutineHandle timerRoutine;
    RoutineHandle transition;
};
