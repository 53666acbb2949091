/*
 * Draws one offer and runs its purchase. Initialize stores the offer and its state, turns the
 * rewards into display data and ends in UpdateVisualState, which can be run again whenever the
 * balance changes. A click spends the price through IAPTokenManager, marks the frame as purchased
 * and raises OnPurchaseCompleted; paying out the rewards is left to the listener.
 */
#include "monetization/store/tokens/iap_token_offer_frame.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/daily/daily_free_reward_frame.h"
#include "monetization/store/tokens/iap_token_manager.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

namespace {

// Limits the display alone: the purchase signal carries the whole offer, so a fourth reward is
// still part of it.
constexpr std::size_t kShownRewards = 3;
constexpr float kGlowingSaturation = 1.8f;

}  // namespace

Ref<DailyFreeRewardFrame> IAPTokenOfferFrame::RewardFrame() const {
    return rewardFrames.empty() ? Ref<DailyFreeRewardFrame>() : rewardFrames.front();
}

int IAPTokenOfferFrame::TokenCount() const {
    const auto tokens = Scenes::Find<IAPTokenManager>();
    return tokens ? tokens->TokenCount() : 0;
}

bool IAPTokenOfferFrame::IsAffordable() const {
    // TokenCount() gives 0 without a manager, which would be enough for a price of 0, hence the
    // separate check.
    return Scenes::Find<IAPTokenManager>() && TokenCount() >= currentOffer.tokenPrice;
}

void IAPTokenOfferFrame::Initialize(TokenShopOffer offer, int index, bool purchased) {
    currentOffer = std::move(offer);
    offerIndex = index;
    isPurchased = purchased;
    CreateRewardData();
    SetupRewardFrame();
    if (purchaseButton) {
        // Cleared first, so that a second Initialize on the same frame does not make one click run
        // the handler twice.
        purchaseButton->OnClick.RemoveAll(this);
        purchaseButton->OnClick.Add(this, &IAPTokenOfferFrame::OnPurchaseButtonClicked);
    }
    UpdateVisualState();
}

void IAPTokenOfferFrame::CreateRewardData() {
    rewardDatas.clear();
    const float averageCost = PlaneUpgradeControllerABV::Instance()->GetAvgCost();
    const std::size_t shown = std::min(kShownRewards, currentOffer.rewards.size());
    for (std::size_t index = 0; index < shown; ++index) {
        const TokenShopReward& reward = currentOffer.rewards[index];
        rewardDatas.push_back({.isClaimed = isPurchased,
                               .itemType = reward.itemType,
                               .amount = TokenRewardAmount(reward, averageCost),
                               .cardKeys = reward.cardKeys,
                               .cardAmounts = reward.cardAmounts});
    }
}

void IAPTokenOfferFrame::SetupRewardFrame() {
    const bool current = IsAffordable() && !isPurchased;
    for (std::size_t index = 0; index < rewardFrames.size(); ++index) {
        const Ref<DailyFreeRewardFrame>& slot = rewardFrames[index];
        if (!slot) continue;
        const bool hasData = index < rewardDatas.size();
        // Slots beyond the data are hidden: with two rewards and three slots, the third is
        // switched off.
        slot->Object().SetActive(hasData);
        if (!hasData) continue;
        // The data may have been built before the purchase, so its flag is brought up to date
        // before it goes to Init.
        rewardDatas[index].isClaimed = isPurchased;
        slot->Init(rewardDatas[index], current);
        if (isPurchased) slot->Claim();
    }
}

void IAPTokenOfferFrame::UpdateVisualState() {
    const int count = TokenCount();
    const int price = currentOffer.tokenPrice;
    const bool affordable = IsAffordable();
    if (progressImage) {
        // A bought offer shows a full bar whatever the balance. Otherwise 3 tokens against a price
        // of 4 give 0.75, and 6 tokens are clamped to 1; the casts keep 3 / 4 from becoming 0, and
        // a price of 0 skips the division.
        progressImage->fillAmount =
            isPurchased
                ? 1
                : (price == 0 ? 0 : std::clamp(static_cast<float>(count) / static_cast<float>(price), 0.f, 1.f));
    }
    if (tokenPriceText) {
        tokenPriceText->Object().SetActive(!isPurchased);
        tokenPriceText->text = fmt::format("{}/{}", count, price);
    }
    if (purchaseButton) {
        purchaseButton->Object().SetActive(!isPurchased);
        purchaseButton->interactable = affordable && !isPurchased;
    }
    SetShown(claimedTransform, isPurchased);
    UpdateButtonMaterial(affordable && !isPurchased);
    SetupRewardFrame();
}

void IAPTokenOfferFrame::UpdateButtonMaterial(bool canPurchase) {
    if (!purchaseButton || !purchaseButton->face) return;
    const auto picture = purchaseButton->face->Get<Image>();
    if (!picture) return;
    // Each frame's button carries its own material values, so one glow never lights another frame.
    picture->material.saturation = canPurchase ? kGlowingSaturation : 0;
    picture->material.glowOn = canPurchase;
    picture->material.shineOn = canPurchase;
}

void IAPTokenOfferFrame::PlayPurchaseAnimation() {
    Tweens::PunchScale(Object(), Vec3::All(0.1f), 0.3f, 5, 0.5f);
}

void IAPTokenOfferFrame::OnPurchaseButtonClicked() {
    if (isPurchased) return;
    const auto tokens = Scenes::Find<IAPTokenManager>();
    if (!tokens || tokens->TokenCount() < currentOffer.tokenPrice) {
        Log::Info("[IAPTokenOfferFrame] Not enough tokens!");
        return;
    }
    // SpendTokens checks the balance again and can refuse; isPurchased is set only after it
    // succeeds, so a refused spend leaves the offer on sale.
    if (!tokens->SpendTokens(currentOffer.tokenPrice)) return;

    isPurchased = true;
    for (DailyFreeRewardData& data : rewardDatas) data.isClaimed = true;
    for (const auto& slot : rewardFrames) {
        if (slot && slot->Object().ActiveInHierarchy()) slot->Claim();
    }
    UpdateVisualState();
    PlayPurchaseAnimation();

    // Slots without data were switched off by SetupRewardFrame, so only rewards on display give an
    // icon to fly from.
    std::vector<Ref<SceneObject>> icons;
    for (const auto& slot : rewardFrames) {
        if (slot && slot->Object().ActiveInHierarchy() && slot->icon) icons.push_back(slot->icon->Object());
    }
    OnPurchaseCompleted(*this, currentOffer, icons);
}
