/*
 * Connects the shop to the platform store and delivers what was bought. A purchase goes out
 * through Purchase, which puts up a waiting message, and comes back through one of the listener
 * calls, each of which takes the message down. A completed one is checked for duplicates, granted,
 * recorded in the save and then announced. The save flags are the record of ownership, and the
 * no-ads panels are chosen from the ads state and the remote records.
 */
#include "monetization/store/iap_manager.h"

#include "core/analytics/event_manager.h"
#include "core/economy/economy_manager.h"
#include "core/events/event_bus.h"
#include "core/menu/full_screen_message_controller.h"
#include "core/menu/menu_button.h"
#include "core/run/level_manager.h"
#include "core/startup/remote_records.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "loadout/drones/drone_manager.h"
#include "monetization/ads/ads_control_manager.h"
#include "monetization/store/iap_decision.h"
#include "progression/cards/card_information_panel.h"
#include "services/services.h"

using namespace IAPProductExtensions;

namespace {

constexpr const char* kFirstGemPackKey = "FirstTimePurchaseGemPack";
constexpr int kFirstLevelWithPacks = 2;

// The starter and premium packs are marked by their name as well as by their id.
std::string PurchasedKey(const std::string& idOrName) {
    return "purchased_" + idOrName;
}

// The two card packs are recognised by their name key, whatever type the store reports for them.
// Of the rest, non-consumables are recognised by id, and consumables can be delivered again and
// again.
bool IsDuplicate(IAPProduct product, const ProductInfo& info) {
    const bool isCardPack = product == IAPProduct::StarterPack || product == IAPProduct::PremiumPack;
    if (isCardPack && Save::Has(PurchasedKey(NameOf(product)))) return true;
    return info.ProductType == ProductType::NonConsumable && IAPManager::IsNonConsumableOwned(info.ProductId);
}

void GrantCurrencies(const ProductContents& contents) {
    EconomyManager& economy = *EconomyManager::Instance();
    // Returns whether something was granted, so that no earning event is sent for a zero amount.
    auto add = [&](ItemType type, int amount) {
        if (amount > 0) economy.GetItem(type).Change(static_cast<float>(amount), true);
        return amount > 0;
    };
    if (add(ItemType::Gem, contents.gems)) economy.EarnGemEvent(contents.gems, TransactionPlacement::iap);
    if (add(ItemType::Coin, contents.coins)) economy.EarnCoinEvent(contents.coins, TransactionPlacement::iap);
    if (add(ItemType::BossCell, contents.bossCells))
        economy.EarnBossCellEvent(contents.bossCells, TransactionPlacement::iap);
    add(ItemType::ReviveSkipIt, contents.reviveTokens);
}

void GrantDroneCards(IAPProduct product, const ProductContents& contents) {
    for (int droneId : contents.droneIds) {
        // An id that finds no drone is skipped, and the other drones still get their cards.
        if (const auto drone = DroneManager::Instance()->FindDrone(droneId)) drone->AddCard(contents.cardsPerDrone);
    }
    if (!contents.droneIds.empty()) Save::SetFlag(PurchasedKey(GetId(product)), true);
}

void GrantPackCards(IAPProduct product, const PackIAPRewards& pack) {
    GrantCards(pack);
    // This is the key IsDuplicate looks for; without it the pack's cards would be granted on every
    // further completion.
    Save::SetFlag(PurchasedKey(NameOf(product)), true);
}

}  // namespace

void IAPManager::OnCreated() {
    Services::Store().RegisterListener(this);
    ChooseShopLayout();
}

void IAPManager::OnDisabled() {
    Services::Store().UnregisterListener(this);
}

void IAPManager::OnInitializationStateChanged(const PurchaseServiceStatus& status) {
    switch (status.state) {
        case PurchaseServiceState::NotInitialized:
        case PurchaseServiceState::InitializationFailed:
            initialized = false;
            Log::Error("IAP initialization failed: {}", status.failureReason);
            shopButton->LockButton(true);
            break;
        case PurchaseServiceState::Initialized:
            // Set before the prices are cached, because CacheAllPrices notifies frames that call
            // GetPrice, and that returns an empty text while this is false.
            initialized = true;
            CacheAllPrices();
            shopButton->Unlock();
            break;
        // These two states leave the shop button and the cached prices as they are.
        case PurchaseServiceState::Disabled:
        case PurchaseServiceState::InitializationInProgress: break;
    }
}

void IAPManager::CacheAllPrices() {
    // Relies on the products being numbered from 0 without gaps up to kProductCount.
    for (int index = 0; index < kProductCount; ++index) {
        const std::string id = GetId(IAPProduct{index});
        _localizedPrices[id] = Services::Store().GetLocalizedPrice(id);
    }
    OnPricesUpdated();
}

// An empty result covers both a store that is not initialized and an unknown id; the frames show a
// dash for it.
std::string IAPManager::GetPrice(const std::string& productId) const {
    const auto found = _localizedPrices.find(productId);
    return initialized && found != _localizedPrices.end() ? found->second : std::string();
}

bool IAPManager::IsNonConsumableOwned(const std::string& productId) {
    return Save::GetFlag(PurchasedKey(productId));
}

bool IAPManager::IsOwned(IAPProduct product) {
    return IsNonConsumableOwned(GetId(product));
}

bool IAPManager::HasBoughtGemPack() {
    return Save::Has(kFirstGemPackKey);
}

void IAPManager::Purchase(const std::string& productId) {
    Log::Info("Purchase : {}", productId);
    if (!Services::Store().ArePurchasesEnabled()) return;
    if (!initialized) return Log::Warning("IAP not initialized yet!");

    // The waiting state goes up before the request, so an answer that arrives during the call can
    // still take it down.
    waitingForStore = true;
    FullScreenMessageController::Instance()->EnableFullScreenMessage();
    Services::Store().Purchase(productId);
}

void IAPManager::RestorePurchase() {
    Services::Store().RestorePurchases(this, [this](bool) { StopWaiting(); });
}

void IAPManager::StopWaiting() {
    waitingForStore = false;
    FullScreenMessageController::Instance()->DisableFullScreenMessage();
}

// Returns true in every case, including an unknown product and a duplicate.
bool IAPManager::OnPurchaseComplete(const ProductInfo& info) {
    StopWaiting();
    const std::optional<IAPProduct> product = FindProduct(info.ProductId);
    if (!product) {
        Log::Error("Unknown IAP product ID: {}", info.ProductId);
        return true;
    }

    Save::SetFlag(AdsControlManager::kNoForcedAdsKey, true);  // any purchase ends interstitials
    // A non-consumable reported a second time grants nothing and sends no event, but the panels
    // are still refreshed below.
    if (!IsDuplicate(*product, info)) Deliver(*product, info);
    // Follows the delivery, because the choice of panels reads the ownership that Deliver may just
    // have changed.
    CalculateNoRvAndNoFsPanels();
    return true;
}

void IAPManager::Deliver(IAPProduct product, const ProductInfo& info) {
    Log::Info("Purchase complete: {}", info.ProductId);
    EventManager::Instance()->TrackEvent("PurchaseCompleted", LevelManager::Level(),
                                         Json::Object({{"productid", info.ProductId}}));
    // The goods and the ownership flag are saved before the signals go out. IAPFrame reads that
    // flag in its handler and would otherwise still show the price.
    GrantProduct(product);
    if (info.ProductType == ProductType::NonConsumable) Save::SetFlag(PurchasedKey(info.ProductId), true);

    EventBus::Publish(GameEvents::IAPCompletedEvent{info.ProductId});
    OnPurchaseCompleted(info.ProductId);
}

void IAPManager::GrantProduct(IAPProduct product) {
    // A local copy, so the first-purchase factor below applies to this delivery alone.
    ProductContents contents = ContentsOf(product);
    if (IsGemPack(product) && !HasBoughtGemPack()) {
        // Setting the flag ends the bonus for all gem packs, not just for the one bought.
        Save::SetFlag(kFirstGemPackKey, true);
        contents.gems *= kFirstGemPackFactor;
    }
    GrantCurrencies(contents);
    GrantDroneCards(product, contents);

    if (contents.noRvHours > 0) AdsControlManager::Instance()->AddNoRvHours(contents.noRvHours);
    if (product == IAPProduct::NoRewardedVideo) Save::SetFlag(AdsControlManager::kNoRvKey, true);
    if (product == IAPProduct::StarterPack) GrantPackCards(product, starterPackCards);
    if (product == IAPProduct::PremiumPack) GrantPackCards(product, premiumPackCards);
}

// The store may fail without naming a product, in which case the id in the log stays empty.
void IAPManager::OnPurchaseFailure(const std::string& reason, const std::optional<ProductInfo>& info,
                                   const std::string& description) {
    Log::Error("Purchase failed ({}): {} - {}", info ? info->ProductId : "", reason, description);
    StopWaiting();
    OnPurchaseFailed();
}

// Nothing is granted for a deferred purchase; the player just gets the screen back.
void IAPManager::OnPurchaseDeferred(const ProductInfo& info) {
    Log::Info("Purchase deferred: {}", info.ProductId);
    StopWaiting();
    OnPurchasePostponed();
}

void IAPManager::ShowStarterPackCards() {
    CardInformationPanel::Instance()->Initiliaze(starterPackCards);
}

void IAPManager::ShowPremiumPackCards() {
    CardInformationPanel::Instance()->Initiliaze(premiumPackCards);
}

void IAPManager::ChooseShopLayout() {
    // Below level 2 the two packs keep the visibility they have in the scene.
    if (LevelManager::Level() >= kFirstLevelWithPacks) {
        SetShown(starterPack, true);
        SetShown(premiumPack, true);
    }
    CalculateNoRvAndNoFsPanels();

    // Of each pair of groups exactly one is shown, depending on whether forced ads are on. This is
    // settled once, in OnCreated, while the panels above are chosen again after each known
    // purchase.
    const bool forcedAds = AdsControlManager::HasForcedAds();
    for (const auto& group : {gemPanel, packPanel, dronePacks}) SetShown(group, !forcedAds);
    for (const auto& group : {gemWithNoFsPanel, packWithNoFsPanel, dronePacksWithFs}) SetShown(group, forcedAds);
}

void IAPManager::CalculateNoRvAndNoFsPanels() {
    const AdsControlManager& ads = *AdsControlManager::Instance();
    // For a player who owns neither offer, with interstitials allowed and hourly offers on, the
    // result is HourlyNoRv_WithNoFsIcons, which shows two panels together. With hourly offers off
    // it is the single bundle panel.
    const IapDecision decision = IAPRVFSPanelDecisionMaker::Decide(
        ads.IsOwnedNoRV(), Pellory::GetItemOrDefault<AdFrequencyConfiguration>().AllowsInterstitials(),
        ads.IsOwnedNoForcedAds(), Pellory::GetItemOrDefault<LimitedTimeRVOffersEnabled>().isEnabled);

    const IapPanelType panel = decision.PanelToOpen;
    // Every panel is set on each call, so the one shown before a purchase is hidden when the
    // choice changes.
    SetShown(noRvPanel, panel == IapPanelType::OnlyNoRv);
    SetShown(noRvHours, panel == IapPanelType::HourlyNoRv);
    SetShown(NoRvHoursWithFS, panel == IapPanelType::HourlyNoRv_WithNoFsIcons);
    SetShown(NoFsPanel, panel == IapPanelType::HourlyNoRv_WithNoFsIcons);
    SetShown(NoFsNoRvBundlePanel, panel == IapPanelType::Bundle_NoFs_NoRv);
}
