/*
 * Runs a chain of three reward frames that lasts for a limited cycle. The saved record, saveData,
 * decides what is offered, and activeFrames is its picture on screen, built from it by
 * SetupFrames. A claim from a frame or a completed tier purchase ends in TakeTopFrame, which
 * grants the top entry, shifts the record and stores it before the transition moves the picture to
 * match. While isAnimating is set the two are out of step, so claims are turned away. The record
 * must be loaded before anything checks the cycle, since an ended cycle overwrites it.
 */
#include "monetization/store/chain/endless_reward_controller.h"

#include "core/economy/currency_drop_manager.h"
#include "core/localization/localization.h"
#include "core/localization/placeholders.h"
#include "core/startup/network_time.h"
#include "core/startup/remote_records.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"
#include "monetization/store/chain/endless_reward_frame.h"
#include "monetization/store/countdown.h"
#include "monetization/store/iap_manager.h"
#include "monetization/store/random_cards.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

namespace {

constexpr int kShownFrames = 3;
constexpr float kDefaultFadeDistance = 100;
constexpr char kTierProduct[] = "endless_reward_tier_";

DateTime TrustedNow() {
    return NetworkTime::Instance()->DateTimeNow();
}

}  // namespace

bool EndlessRewardController::IsSwitchedOn() {
    return Pellory::GetItemOrDefault<EndlessRewardEnabled>().isEnabled;
}

void EndlessRewardController::OnEnabled() {
    if (!IsSwitchedOn()) return;
    // The timer may reset the cycle, and a reset stores a new record. Started on an unloaded
    // saveData, it could replace the player's saved chain.
    if (!loaded) LoadSaveData();
    // Enabling again would otherwise leave two timers ticking side by side.
    timerRoutine.Stop();
    timerRoutine = Start(TimerRoutine());
}

void EndlessRewardController::OnStarted() {
    if (!IsSwitchedOn()) {
        SetShown(openButton, false);
        return;
    }
    SetShown(openButton, true);
    LoadSaveData();
    CheckAndResetCycle();
    // Removing this object's handlers first keeps one handler per button, so a click does not run
    // twice.
    closeButton->OnClick.RemoveAll(this);
    closeButton->OnClick.Add(this, &EndlessRewardController::ClosePanel);
    openButton->OnClick.RemoveAll(this);
    openButton->OnClick.Add(this, &EndlessRewardController::OpenPanel);
    if (auto store = Scenes::Find<IAPManager>())
        store->OnPurchaseCompleted.Add(this, &EndlessRewardController::OnIAPPurchaseCompleted);
    UpdateNotificationDot();
}

void EndlessRewardController::OnDestroyed() {
    if (!IsSwitchedOn()) return;
    if (auto store = Scenes::Find<IAPManager>()) store->OnPurchaseCompleted.RemoveAll(this);
}

// Leaves a default record when nothing is stored or the text cannot be parsed. A failure halfway
// therefore cannot leave old and new values mixed.
void EndlessRewardController::LoadSaveData() {
    loaded = true;
    const std::string text = Save::GetString(SAVE_KEY);
    saveData = {};
    if (text.empty()) return;
    try {
        saveData = EndlessRewardSaveData::FromText(text);
    } catch (const std::exception&) {
        Log::Error("[EndlessRewardController] Failed to load save data, resetting...");
        saveData = {};
    }
}

void EndlessRewardController::Store() const {
    Save::SetString(SAVE_KEY, saveData.ToText());
}

// An end time of zero or one that cannot be decoded becomes a default DateTime, which
// IsCycleActive then compares with the network time like any other.
DateTime EndlessRewardController::CycleEndTime() const {
    if (saveData.cycleEndTimeBinary == 0) return DateTime{};
    return DateTime::FromBinary(saveData.cycleEndTimeBinary).value_or(DateTime{});
}

bool EndlessRewardController::IsCycleActive() const {
    return TrustedNow() < CycleEndTime();
}

// Credits have their own save key outside saveData, so a purchase that is not yet spent survives
// ResetCycle.
int EndlessRewardController::PaidCredits() const {
    return Save::GetInt(kPaidCreditKey);
}

void EndlessRewardController::CheckAndResetCycle() {
    if (!IsCycleActive()) ResetCycle();
}

// Cancels the transition first, because its routine indexes the frames and the record that are
// replaced here. The record is stored last, with the new end time and all three entries in it;
// with cycleHours at 48 the cycle ends two days from now.
void EndlessRewardController::ResetCycle() {
    CancelTransition();
    saveData = {};
    saveData.cycleEndTimeBinary = TrustedNow().AddHours(cycleHours).ToBinary();
    ClearFrames();
    GenerateInitialFrames();
    Store();
}

void EndlessRewardController::CancelTransition() {
    transition.Stop();
    // A stopped routine does not reach its own last lines, and a flag left set would block every
    // later claim.
    isAnimating = false;
}

void EndlessRewardController::GenerateInitialFrames() {
    // SetupFrames may come here with a record that is too short. Two leftover entries would
    // otherwise grow to five instead of three.
    saveData.frameStates.clear();
    for (int index = 0; index < kShownFrames; ++index)
        saveData.frameStates.push_back(GenerateNextFrameData(saveData, &rewardData, freeRewardsBeforePaid));
}

void EndlessRewardController::OpenPanel() {
    CheckAndResetCycle();
    Transition::Show(*panelTransform);
    SetupFrames();
    UpdateNotificationDot();
    // Comes after SetupFrames, so that a credit earned while the panel was closed is taken through
    // the visible frame, with its animation and its reward origins.
    SpendPaidCredit();
}

void EndlessRewardController::ClosePanel() {
    Transition::Hide(*panelTransform);
}

void EndlessRewardController::ClearFrames() {
    for (const Ref<EndlessRewardFrame>& frame : activeFrames) {
        if (!frame) continue;
        frame->OnFreeRewardClaimed.RemoveAll(this);
        frame->OnPaidRewardPurchased.RemoveAll(this);
        frame->Object().Destroy();
    }
    activeFrames.clear();
}

void EndlessRewardController::SetupFrames() {
    // A transition still running would go on to index activeFrames, which is emptied next.
    CancelTransition();
    ClearFrames();
    // The loop below reads entries 0 to 2 with at(), which throws on a shorter record.
    if (saveData.frameStates.size() < kShownFrames) {
        GenerateInitialFrames();
        Store();
    }
    // Same order as the record: entry 0 goes to the top and is the one frame created unlocked.
    const UiRect* anchors[kShownFrames] = {&*topPosition, &*middlePosition, &*bottomPosition};
    for (int index = 0; index < kShownFrames; ++index)
        activeFrames.push_back(CreateFrame(saveData.frameStates.at(index), *anchors[index], index != 0));
}

Ref<EndlessRewardFrame> EndlessRewardController::CreateFrame(const EndlessRewardFrameData& state, const UiRect& anchor,
                                                             bool locked) {
    SceneObject& object = Instantiate(state.isPaid ? paidFramePrefab : freeFramePrefab, contentTransform);
    UiRect& rect = *object.Get<UiRect>();
    // The whole layout of the place is copied here, while the later moves change the anchored
    // position alone. A frame created at fadeInPosition therefore keeps that place's anchors,
    // pivot and size after it has moved up.
    rect.SetAnchors(anchor.AnchorMin(), anchor.AnchorMax());
    rect.SetPivot(anchor.Pivot());
    rect.SetSizeDelta(anchor.SizeDelta());
    rect.SetAnchoredPosition(anchor.AnchoredPosition());

    Ref<EndlessRewardFrame> frame = object.Get<EndlessRewardFrame>();
    if (state.isPaid) {
        frame->InitializePaid(state.endlessRewards, state.tier, locked);
    } else {
        frame->InitializeFree(state.endlessRewards, locked);
    }
    frame->SetAlpha(1);
    frame->OnFreeRewardClaimed.Add(this, &EndlessRewardController::OnFreeRewardClaimed);
    frame->OnPaidRewardPurchased.Add(this, &EndlessRewardController::OnPaidRewardPurchased);
    return frame;
}

// A click during a transition is dropped, because the record has already moved on while the old
// frame may still be first in activeFrames.
void EndlessRewardController::OnFreeRewardClaimed(EndlessRewardFrame& frame) {
    if (!isAnimating) ClaimReward(frame);
}

// Dropping the call here loses no purchase: the credit is still saved, and AnimateFrameTransition
// tries it again when it ends.
void EndlessRewardController::OnPaidRewardPurchased(EndlessRewardFrame& frame) {
    if (!isAnimating) ClaimReward(frame);
}

void EndlessRewardController::OnIAPPurchaseCompleted(const std::string& productId) {
    // Matches a part of the product id, so any tier number counts and adds one credit.
    if (productId.find(kTierProduct) == std::string::npos) return;
    // Kept until a paid frame can take it: the purchase may complete in a transition, after a reset, or with the
    // panel never opened in this scene.
    Save::AddInt(kPaidCreditKey, 1);
    SpendPaidCredit();
}

// Tries to spend one credit on the top entry, and does nothing unless that entry is paid. With a
// frame on screen the way leads through its signal to ClaimReward; without one the record is
// advanced directly and the rewards start from this object. The credit itself is taken off in
// TakeTopFrame.
void EndlessRewardController::SpendPaidCredit() {
    if (PaidCredits() <= 0 || isAnimating || saveData.frameStates.empty() || !saveData.frameStates.front().isPaid)
        return;
    if (!activeFrames.empty() && activeFrames.front()) {
        activeFrames.front()->OnPurchaseSuccess();
    } else {
        TakeTopFrame({});
    }
}

void EndlessRewardController::ClaimReward(EndlessRewardFrame& frame) {
    if (activeFrames.empty() || &*activeFrames.front() != &frame || frame.IsLocked() || frame.IsClaimed()) return;
    // The origins are read while the slots still show their rewards. The frame is marked only
    // after TakeTopFrame agrees, so a refused paid frame stays open for purchase.
    if (!TakeTopFrame(frame.GetSubRewardTransforms())) return;
    frame.MarkAsClaimed();
    // With the panel hidden there is nothing to animate, so the frames are rebuilt at once from
    // the shifted record.
    if (panelTransform->ActiveInHierarchy()) {
        transition = Start(AnimateFrameTransition());
    } else {
        SetupFrames();
    }
    UpdateNotificationDot();
}

// The grant, the next frame and the record change in one frame, so that a quit in between offers nothing twice.
bool EndlessRewardController::TakeTopFrame(const std::vector<Ref<SceneObject>>& origins) {
    // A copy, because the entry is erased below while its values are still in use. The caller must
    // make sure that the record is not empty.
    const EndlessRewardFrameData taken = saveData.frameStates.front();
    if (taken.isPaid) {
        if (PaidCredits() <= 0) return false;  // not paid for yet
        Save::AddInt(kPaidCreditKey, -1);
    }
    GiveRewards(taken.endlessRewards, origins);
    ++saveData.totalClaimedCount;
    saveData.frameStates.erase(saveData.frameStates.begin());
    // Keeps the record at its length: entries A, B, C become B, C and a new D. The count is raised
    // before this call, so the generator receives the updated record.
    saveData.frameStates.push_back(GenerateNextFrameData(saveData, &rewardData, freeRewardsBeforePaid));
    Store();
    return true;
}

void EndlessRewardController::GiveRewards(const std::vector<EndlessReward>& rewards,
                                          const std::vector<Ref<SceneObject>>& origins) {
    const float averageCost = PlaneUpgradeControllerABV::Instance()->GetAvgCost();
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const EndlessReward& reward = rewards[index];
        // Origins pair with rewards by index; a reward without one starts from the controller's
        // own object.
        const Ref<SceneObject> origin = index < origins.size() && origins[index] ? origins[index] : Ref(Object());
        if (reward.IsCards()) {
            GiveRandomCards(reward.cardAmounts);
            continue;
        }
        const int amount = ScaledAmount(reward, averageCost);
        if (amount <= 0) continue;
        CurrencyDropManager::Instance()->SpawnCurrency(origin->Position(), reward.itemType, static_cast<float>(amount),
                                                       false, true, TransactionPlacement::endless_reward);
    }
}

// Plays in three overlapping steps. With d at 0.4 s the old frame fades from 0 to 0.4, the other
// two move up from 0.2 to 0.6, and the new one comes in from 0.6 to 1.0.
Routine EndlessRewardController::AnimateFrameTransition() {
    isAnimating = true;
    const float d = animationDuration;
    const float fadeDistance = fadeOutPosition && topPosition
                                   ? std::abs(fadeOutPosition->AnchoredPosition().y - topPosition->AnchoredPosition().y)
                                   : kDefaultFadeDistance;
    const Ref<EndlessRewardFrame> old = activeFrames.at(0);
    old->FadeOutUp(d, fadeDistance);
    co_await Seconds(d / 2);
    if (activeFrames.size() > 1 && activeFrames[1]) {
        activeFrames[1]->MoveToAnchoredPosition(topPosition->AnchoredPosition(), d);
        activeFrames[1]->SetLocked(false);
    }
    if (activeFrames.size() > 2 && activeFrames[2])
        activeFrames[2]->MoveToAnchoredPosition(middlePosition->AnchoredPosition(), d);
    co_await Seconds(d);

    if (old) {
        old->OnFreeRewardClaimed.RemoveAll(this);
        old->OnPaidRewardPurchased.RemoveAll(this);
        old->Object().Destroy();
    }
    // Done even if the old frame is already gone, so that activeFrames lines up with the record
    // again.
    activeFrames.erase(activeFrames.begin());
    // TakeTopFrame has already shifted the record, so entry 2 is the one it generated.
    const Ref<EndlessRewardFrame> incoming = CreateFrame(saveData.frameStates.at(2), *fadeInPosition, true);
    activeFrames.push_back(incoming);
    incoming->FadeInAndMoveToPosition(bottomPosition->AnchoredPosition(), d);
    co_await Seconds(d);

    // Must be cleared before SpendPaidCredit, which returns at once while it is set.
    isAnimating = false;
    UpdateNotificationDot();
    SpendPaidCredit();
}

Routine EndlessRewardController::TimerRoutine() {
    while (true) {
        UpdateTimerDisplay();
        co_await Seconds(1);
    }
}

void EndlessRewardController::UpdateTimerDisplay() {
    if (!timerText) return;
    if (IsCycleActive()) {
        timerText->text =
            FillIn(Localization::GetTranslation("Chain.EndsIn"), CountdownText(CycleEndTime() - TrustedNow()));
        return;
    }
    // Stays visible until the next tick, which shows the countdown of the cycle started here.
    timerText->text = Localization::GetTranslation("Chain.Ended");
    ResetCycle();
}

void EndlessRewardController::UpdateNotificationDot() {
    if (!notificationDot) return;
    // Lit for a free reward that can be taken now; a paid top frame does not light it, nor does a
    // chain whose frames have not been built.
    const bool claimable = !activeFrames.empty() && activeFrames.front() && !activeFrames.front()->IsLocked() &&
                           !activeFrames.front()->IsClaimed() && !activeFrames.front()->IsPaid();
    notificationDot->SetActive(claimable && IsCycleActive());
}
