/*
 * Runs the shop's cycle of draw, sale and renewal. OnStarted wires the buttons and the token
 * signal, and Initialize brings back the saved draw with its taken positions, or draws anew.
 * Opening the panel builds a frame for each current offer and starts a one-second timer; a frame
 * reports its purchase to OnOfferPurchased, which records it and pays the rewards. currentOffers
 * and purchasedOfferIndices belong together, as the indices are positions in that list, and both
 * are saved along with the refresh time.
 */
#include "monetization/store/tokens/iap_token_shop_panel.h"

#include "core/economy/currency_drop_manager.h"
#include "core/startup/network_time.h"
#include "core/startup/remote_records.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "monetization/store/countdown.h"
#include "monetization/store/random_cards.h"
#include "monetization/store/tokens/iap_token_manager.h"
#include "monetization/store/tokens/iap_token_offer_frame.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

namespace {

constexpr float kClosedScale = 0.8f;

}  // namespace

bool IAPTokenShopPanel::IsSwitchedOn() {
    return Pellory::GetItemOrDefault<PurchaseStoreEnabled>().isEnabled;
}

void IAPTokenShopPanel::OnStarted() {
    if (!IsSwitchedOn()) {
        SetShown(openButton, false);
        return;
    }
    SetShown(openButton, true);
    Initialize();
    openButton->OnClick.RemoveAll(this);
    openButton->OnClick.Add(this, &IAPTokenShopPanel::OpenPanel);
    if (closeButton) {
        closeButton->OnClick.RemoveAll(this);
        closeButton->OnClick.Add(this, &IAPTokenShopPanel::ClosePanel);
    }
    if (auto tokens = Scenes::Find<IAPTokenManager>()) {
        tokens->OnTokenCountChanged.Add(this, &IAPTokenShopPanel::OnTokenCountChanged);
    } else {
        Log::Error("[IAPTokenShopPanel] IAPTokenManager.Instance is null!");
    }
    SetShown(panelObject, false);
    UpdateNotificationDot();
}

void IAPTokenShopPanel::OnDestroyed() {
    if (!IsSwitchedOn()) return;
    if (auto tokens = Scenes::Find<IAPTokenManager>(Include::Inactive)) tokens->OnTokenCountChanged.RemoveAll(this);
}

DateTime IAPTokenShopPanel::NextRefreshTime() const {
    return Save::GetDate(NEXT_REFRESH_KEY).value_or(DateTime{});  // an unreadable date counts as none
}

void IAPTokenShopPanel::SetNextRefreshTime(DateTime time) const {
    Save::SetDate(NEXT_REFRESH_KEY, time);
}

void IAPTokenShopPanel::Initialize() {
    // HasPurchasableOffers calls this too, so the offers may be loaded before OnStarted gets here;
    // the flag makes later calls do nothing.
    if (isInitialized) return;
    isInitialized = true;
    CheckAndRefreshOffers();
    // Must follow the check: a new draw saves an empty list of taken offers, so what is read here
    // belongs to the offers now in currentOffers.
    LoadPurchased();
}

void IAPTokenShopPanel::CheckAndRefreshOffers() {
    // The saved draw is kept only while trusted time is before the refresh time. Once that is
    // reached, or when no draw is saved, a new one is made.
    if (TrustedNow() < NextRefreshTime() && Save::Has(CURRENT_OFFERS_KEY)) {
        if (!LoadOffers()) return RefreshOffers();
        // A saved draw can be readable and still empty, for instance if no group had offers at the
        // time. Its keys are dropped and a new draw is tried, rather than keeping an empty shop
        // for the whole period.
        if (!currentOffers.empty()) return;
        Save::Delete(CURRENT_OFFERS_KEY);
        Save::Delete(NEXT_REFRESH_KEY);
    }
    RefreshOffers();
}

bool IAPTokenShopPanel::LoadOffers() {
    std::optional<std::vector<TokenShopOffer>> offers = OffersFromText(Save::GetString(CURRENT_OFFERS_KEY));
    if (!offers) return false;
    currentOffers = std::move(*offers);
    return true;
}

void IAPTokenShopPanel::RefreshOffers() {
    if (!shopData) return Log::Error("[IAPTokenShopPanel] Shop data is not assigned!");
    currentOffers = shopData->GetRandomOffersForShop();
    // Positions from the old draw would mark unrelated offers of the new one as taken: a 2 left
    // here would block the new third offer.
    purchasedOfferIndices.clear();
    Save::SetString(CURRENT_OFFERS_KEY, OffersToText(currentOffers));
    SavePurchased();
    SetNextRefreshTime(TrustedNow().AddHours(REFRESH_HOURS));
}

void IAPTokenShopPanel::LoadPurchased() {
    const std::vector<int> indices = IndicesFromText(Save::GetString(PURCHASED_OFFERS_KEY));
    purchasedOfferIndices = {indices.begin(), indices.end()};
}

void IAPTokenShopPanel::SavePurchased() const {
    Save::SetString(PURCHASED_OFFERS_KEY, IndicesToText({purchasedOfferIndices.begin(), purchasedOfferIndices.end()}));
}

bool IAPTokenShopPanel::HasPurchasableOffers() {
    Initialize();
    const int count = Scenes::Find<IAPTokenManager>() ? IAPTokenManager::Instance()->TokenCount() : 0;
    for (int index = 0; index < Count(currentOffers); ++index) {
        if (!IsTaken(index) && currentOffers[static_cast<std::size_t>(index)].tokenPrice <= count) return true;
    }
    return false;
}

void IAPTokenShopPanel::SetupOfferFrames() {
    // The old frames go before the checks below, so a setup that stops early does not leave
    // outdated offers on show.
    for (const Ref<IAPTokenOfferFrame>& frame : spawnedFrames) {
        if (frame) frame->Object().Destroy();
    }
    spawnedFrames.clear();
    if (!offerFramePrefab) return Log::Error("[IAPTokenShopPanel] offerFramePrefab is not assigned!");
    if (!offersContainer) return Log::Error("[IAPTokenShopPanel] offersContainer is not assigned!");
    if (currentOffers.empty()) return Log::Error("[IAPTokenShopPanel] No offers available! Check shopData.");

    for (int index = 0; index < Count(currentOffers); ++index) {
        Ref<IAPTokenOfferFrame> frame = Instantiate(offerFramePrefab, offersContainer).Get<IAPTokenOfferFrame>();
        frame->Initialize(currentOffers[static_cast<std::size_t>(index)], index, IsTaken(index));
        frame->OnPurchaseCompleted.Add(this, &IAPTokenShopPanel::OnOfferPurchased);
        spawnedFrames.push_back(frame);
    }
}

void IAPTokenShopPanel::OpenPanel() {
    if (!panelObject) return;
    // Comes before the frames are built, as the draw may have run out while the panel was closed
    // and no timer was running.
    CheckAndRefreshOffers();
    panelObject->SetActive(true);
    SetupOfferFrames();
    ShowTokenCount();
    // Opening twice without closing could otherwise leave two timers running.
    timerRoutine.Stop();
    timerRoutine = Start(TimerRoutine());
    // Ends a closing tween that is still under way, whose OnComplete would switch the reopened
    // panel off.
    Tweens::Kill(*panelObject);
    panelObject->SetLocalScale(kClosedScale);
    Tweens::Scale(*panelObject, 1, animationDuration).SetEase(Ease::OutBack).Unscaled();
}

void IAPTokenShopPanel::ClosePanel() {
    if (!panelObject) return;
    timerRoutine.Stop();
    Tweens::Kill(*panelObject);
    // The object stays active until the shrinking is done, which takes half the opening time: 0.15
    // at the default of 0.3.
    Tweens::Scale(*panelObject, kClosedScale, animationDuration / 2)
        .SetEase(Ease::InBack)
        .Unscaled()
        .OnComplete(this, [this] { panelObject->SetActive(false); });
}

void IAPTokenShopPanel::ShowTokenCount() {
    if (!tokenCountText) return;
    const auto tokens = Scenes::Find<IAPTokenManager>();
    tokenCountText->text = std::to_string(tokens ? tokens->TokenCount() : 0);
}

void IAPTokenShopPanel::UpdateAllFrames() {
    for (const Ref<IAPTokenOfferFrame>& frame : spawnedFrames) {
        if (frame) frame->UpdateVisualState();
    }
}

void IAPTokenShopPanel::OnOfferPurchased(IAPTokenOfferFrame& frame, const TokenShopOffer& offer,
                                         const std::vector<Ref<SceneObject>>& spawnTransforms) {
    // Recorded and saved first, so that the offer already counts as taken while its rewards are
    // paid.
    purchasedOfferIndices.insert(frame.OfferIndex());
    SavePurchased();
    GiveReward(offer, frame.Object(), spawnTransforms);
    UpdateAllFrames();
    // Needed although spending the tokens has already updated the dot: that signal was raised
    // before this offer was marked as taken.
    UpdateNotificationDot();
}

void IAPTokenShopPanel::GiveReward(const TokenShopOffer& offer, SceneObject& sourceTransform,
                                   const std::vector<Ref<SceneObject>>& spawnTransforms) {
    const float averageCost = PlaneUpgradeControllerABV::Instance()->GetAvgCost();
    for (std::size_t index = 0; index < offer.rewards.size(); ++index) {
        const TokenShopReward& reward = offer.rewards[index];
        if (reward.IsCards()) {
            GiveRandomCards(reward.cardAmounts);
            continue;
        }
        const float amount = TokenRewardAmount(reward, averageCost);
        if (amount <= 0) continue;
        // A frame passes on at most three icons, while the loop pays every reward of the offer; a
        // fourth, at index 3, starts from the frame's own position.
        const bool hasOrigin = index < spawnTransforms.size() && spawnTransforms[index];
        const Vec3 origin = hasOrigin ? spawnTransforms[index]->Position() : sourceTransform.Position();
        CurrencyDropManager::Instance()->SpawnCurrency(origin, reward.itemType, amount, false, true,
                                                       TransactionPlacement::iap_token_shop);
    }
}

void IAPTokenShopPanel::OnTokenCountChanged(int newCount) {
    if (tokenCountText) tokenCountText->text = std::to_string(newCount);
    UpdateAllFrames();
    UpdateNotificationDot();
}

Routine IAPTokenShopPanel::TimerRoutine() {
    while (true) {
        UpdateTimerDisplay();
        co_await Seconds(1);
    }
}

void IAPTokenShopPanel::UpdateTimerDisplay() {
    if (!timerText) return;
    TimeSpan remaining = NextRefreshTime() - TrustedNow();
    // The draw has run out with the panel open, so the offers and frames are replaced on the spot.
    // The remaining time is then worked out again, so that the text counts down the new period and
    // not the spent one.
    if (remaining.TotalSeconds() <= 0) {
        RefreshOffers();
        SetupOfferFrames();
        UpdateNotificationDot();
        remaining = NextRefreshTime() - TrustedNow();
    }
    timerText->text = CountdownText(remaining);
}

void IAPTokenShopPanel::UpdateNotificationDot() {
    if (notificationDot) notificationDot->SetActive(HasPurchasableOffers());
}
