/*
 * Shows one frame of the chain and turns clicks into signals or store requests. The paid, locked
 * and claimed flags decide what is visible and clickable, and UpdateVisualState must run after
 * they change. The frame grants nothing itself: a free click raises a signal, a buy click asks
 * IAPManager, and the controller answers by calling MarkAsClaimed. The tween methods at the end
 * move and fade the frame between the places the controller chooses.
 */
#include "monetization/store/chain/endless_reward_frame.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "liveops/daily/daily_free_reward_frame.h"
#include "monetization/store/iap_manager.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

namespace {

constexpr float kDimmedAlpha = 0.3f;

void SetGroupAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

}  // namespace

void EndlessRewardFrame::OnCreated() {
    // The fades write to this group without a null check, so it has to exist before the first one
    // starts.
    canvasGroup = &Object().GetOrAdd<CanvasGroup>();
}

void EndlessRewardFrame::OnEnabled() {
    if (claimButton) {
        // Enabling runs again each time the frame is shown, and a second handler would send every
        // click twice.
        claimButton->OnClick.RemoveAll(this);
        claimButton->OnClick.Add(this, &EndlessRewardFrame::OnClaimButtonClicked);
    }
    if (iapPurchaseButton) {
        iapPurchaseButton->OnClick.RemoveAll(this);
        iapPurchaseButton->OnClick.Add(this, &EndlessRewardFrame::OnIAPButtonClicked);
    }
    // Prices can arrive after the frame was built; OnDisabled removes this handler again.
    if (auto store = Scenes::Find<IAPManager>()) store->OnPricesUpdated.Add(this, &EndlessRewardFrame::UpdateIAPPrice);
}

void EndlessRewardFrame::OnDisabled() {
    if (auto store = Scenes::Find<IAPManager>()) store->OnPricesUpdated.RemoveAll(this);
}

// The flags are set before the three calls below because those read them. CreateRewardData also
// has to precede SetupRewardFrame, which fills the slots from its result.
void EndlessRewardFrame::InitializeFree(std::vector<EndlessReward> rewards, bool locked) {
    currentRewards = std::move(rewards);
    isPaid = false;
    isLocked = locked;
    isClaimed = false;
    currentTier = 0;
    currentProductId.clear();
    CreateRewardData();
    SetupRewardFrame();
    UpdateVisualState();
}

void EndlessRewardFrame::InitializePaid(std::vector<EndlessReward> rewards, int tier, bool locked) {
    currentRewards = std::move(rewards);
    isPaid = true;
    isLocked = locked;
    isClaimed = false;
    currentTier = tier;
    // The controller recognises a completed purchase by the part "endless_reward_tier_" in this
    // id, so the two must change together. Tier 3 gives an id ending in "endless_reward_tier_3".
    currentProductId = fmt::format("game.quarnel.zolvane.consumable.endless_reward_tier_{}", tier);
    CreateRewardData();
    SetupRewardFrame();
    UpdateIAPPrice();
    UpdateVisualState();
}

void EndlessRewardFrame::SetLocked(bool locked) {
    isLocked = locked;
    UpdateVisualState();
    // Locking changes just the frame's own look; the slots are told about unlocking alone.
    if (locked) return;
    for (const auto& slot : rewardFrames) {
        if (slot) slot->Unlock();
    }
}

void EndlessRewardFrame::MarkAsClaimed() {
    isClaimed = true;
    UpdateVisualState();
    for (const auto& slot : rewardFrames) {
        if (slot) slot->Claim();
    }
}

// Returns one origin per slot, in slot order, because GiveRewards pairs them with the rewards by
// index. A hidden or unset slot is replaced by the frame itself instead of being left out, which
// would shift the later ones.
std::vector<Ref<SceneObject>> EndlessRewardFrame::GetSubRewardTransforms() const {
    if (rewardFrames.empty()) return {Ref<SceneObject>(Object())};
    std::vector<Ref<SceneObject>> origins;
    for (const auto& slot : rewardFrames) {
        const bool shown = slot && slot->Object().ActiveInHierarchy();
        origins.push_back(shown ? Ref<SceneObject>(slot->Object()) : Ref<SceneObject>(Object()));
    }
    return origins;
}

void EndlessRewardFrame::CreateRewardData() {
    rewardDatas.clear();
    const float averageCost = PlaneUpgradeControllerABV::Instance()->GetAvgCost();
    for (const EndlessReward& reward : currentRewards) {
        // A coin reward's amount is a multiplier of the average upgrade cost: 2 at an average cost
        // of 150 shows 300. Other amounts are shown as they are.
        const bool coins = reward.itemType == ItemType::Coin && reward.amount > 0;
        rewardDatas.push_back(
            {.isClaimed = isClaimed,
             .itemType = reward.itemType,
             .amount = coins ? averageCost * static_cast<float>(reward.amount) : static_cast<float>(reward.amount),
             .cardKeys = reward.cardKeys,
             .cardAmounts = reward.cardAmounts});
    }
}

void EndlessRewardFrame::SetupRewardFrame() {
    const bool current = !isLocked && !isClaimed;
    for (std::size_t index = 0; index < rewardFrames.size(); ++index) {
        const Ref<DailyFreeRewardFrame>& slot = rewardFrames[index];
        if (!slot) continue;
        // With two rewards and three slots the third slot is hidden.
        const bool hasData = index < rewardDatas.size();
        slot->Object().SetActive(hasData);
        if (hasData) slot->Init(rewardDatas[index], current);
    }
}

// Both buttons are handled on every call, so that the one that does not fit the frame's kind is
// invisible and cannot be clicked. A locked or claimed frame shows its own button dimmed and
// inactive.
void EndlessRewardFrame::UpdateVisualState() {
    // A claimed frame is dimmed without the lock.
    SetShown(lockTransform, isLocked && !isClaimed);
    const bool dim = isLocked || isClaimed;
    const float alpha = dim ? kDimmedAlpha : 1;
    if (claimButton) claimButton->interactable = !dim && !isPaid;
    SetGroupAlpha(claimButtonCanvasGroup, isPaid ? 0 : alpha);
    if (iapPurchaseButton) iapPurchaseButton->interactable = !dim && isPaid;
    SetGroupAlpha(iapButtonCanvasGroup, isPaid ? alpha : 0);
}

void EndlessRewardFrame::UpdateIAPPrice() {
    // The price signal reaches free frames too, and they have no price to show.
    if (!isPaid || !priceText || currentProductId.empty()) return;
    const auto store = Scenes::Find<IAPManager>();
    if (!store) return;
    const std::string price = store->GetPrice(currentProductId);
    // The price is empty until the store is initialized; a dash then stands in for it and the
    // button is off.
    priceText->text = price.empty() ? "—" : price;
    if (iapPurchaseButton) iapPurchaseButton->interactable = !price.empty() && !isLocked && !isClaimed;
}

void EndlessRewardFrame::OnClaimButtonClicked() {
    if (!isLocked && !isClaimed && !isPaid) OnFreeRewardClaimed(*this);
}

// This just starts the purchase. Its completion reaches the controller through IAPManager, which
// adds a credit and then calls OnPurchaseSuccess on the top frame.
void EndlessRewardFrame::OnIAPButtonClicked() {
    if (isLocked || isClaimed || !isPaid || currentProductId.empty()) return;
    if (auto store = Scenes::Find<IAPManager>()) store->Purchase(currentProductId);
}

void EndlessRewardFrame::SetAlpha(float alpha) {
    SetGroupAlpha(canvasGroup, alpha);
}

Tween EndlessRewardFrame::FadeOutUp(float duration, float moveDistance, Action onComplete) {
    UiRect& rect = *Object().Get<UiRect>();
    // Each step is worked out from this fixed start, so no rounding adds up. With a moveDistance
    // of 100, t at 0.5 gives half the opacity and a position 50 above the start.
    const Vec2 from = rect.AnchoredPosition();
    const Ref<UiRect> moved(rect);
    const Ref<CanvasGroup> group = canvasGroup;
    return Tweens::Value(this, 0, 1, duration,
                         [moved, group, from, moveDistance](float t) {
                             group->alpha = 1 - t;
                             moved->SetAnchoredPosition({from.x, from.y + moveDistance * t});
                         })
        .SetEase(Ease::InQuad)
        .OnComplete(this, [onComplete] {
            if (onComplete) onComplete();
        });
}

Tween EndlessRewardFrame::MoveToAnchoredPosition(Vec2 targetPosition, float duration, Action onComplete) {
    UiRect& rect = *Object().Get<UiRect>();
    const Vec2 from = rect.AnchoredPosition();
    const Ref<UiRect> moved(rect);
    return Tweens::Value(this, 0, 1, duration,
                         [moved, from, targetPosition](float t) {
                             // At t = 1 this is the target position, whatever the start was.
                             moved->SetAnchoredPosition(from + (targetPosition - from) * t);
                         })
        .SetEase(Ease::OutQuad)
        .OnComplete(this, [onComplete] {
            if (onComplete) onComplete();
        });
}

Tween EndlessRewardFrame::FadeInAndMoveToPosition(Vec2 targetPosition, float duration, Action onComplete) {
    // CreateFrame leaves the frame fully visible, so it is hidden before the first tween step to
    // keep it from flashing up.
    SetAlpha(0);
    UiRect& rect = *Object().Get<UiRect>();
    const Vec2 from = rect.AnchoredPosition();
    const Ref<UiRect> moved(rect);
    const Ref<CanvasGroup> group = canvasGroup;
    return Tweens::Value(this, 0, 1, duration,
                         [moved, group, from, targetPosition](float t) {
                             group->alpha = t;
                             moved->SetAnchoredPosition(from + (targetPosition - from) * t);
                         })
        .SetEase(Ease::OutQuad)
        .OnComplete(this, [onComplete] {
            if (onComplete) onComplete();
        });
}
