/*
 * Sells boss cells for gems in offers that last for a window of refreshHours. The window's start
 * is saved and is part of each item's purchase key, so a new window begins unsold without old
 * flags being cleared. The items are rebuilt when the shop starts, when the one-second timer finds
 * the window over, and when a rewarded ad restocks them. Frames only show currentItems, so each
 * change to the items is followed by a redraw.
 */
#include "progression/shop/boss_cell_shop.h"

#include <charconv>

#include "core/economy/currency_drop_manager.h"
#include "core/economy/economy_manager.h"
#include "core/localization/localization.h"
#include "core/localization/placeholders.h"
#include "core/startup/network_time.h"
#include "engine/platform/log.h"
#include "engine/scene/routine.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "monetization/ads/ads_control_manager.h"
#include "progression/shop/boss_cell_shop_frame.h"

namespace {

constexpr int kFallbackCells = 5;
constexpr int kFallbackCost = 100;
constexpr std::int64_t kSecondsPerHour = 3600;

std::optional<std::int64_t> ParseSeconds(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters make the whole text invalid, so a partly readable number is not taken as
    // a start.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string BossCellShopItem::GetSaveKey(std::int64_t windowStart) const {
    // Item 2 of a window that began at 1000 is stored as "BossCellShop_Item_2_1000".
    return fmt::format("BossCellShop_Item_{}_{}", itemIndex, windowStart);
}

std::int64_t BossCellShop::Now() {
    return NetworkTime::Instance()->DateTimeNow().UnixSeconds();
}

// A start that cannot be read is taken as missing, so that a damaged save opens a new window.
void BossCellShop::LoadTimestamp() {
    if (auto stored = ParseSeconds(Save::GetString(kRefreshTimestampKey))) {
        currentRefreshTimestamp = *stored;
        return;
    }
    currentRefreshTimestamp = Now();
    Save::SetString(kRefreshTimestampKey, std::to_string(currentRefreshTimestamp));
}

void BossCellShop::OnCreated() {
    if (refreshButton) refreshButton->OnClick.Add(this, &BossCellShop::OnRefreshButtonClicked);
}

void BossCellShop::OnStarted() {
    // Must come first: both the age check and the purchase keys of the items depend on the
    // window's start.
    LoadTimestamp();
    if (ShouldRefreshShop()) {
        RefreshShop();
    } else {
        LoadExistingItems();
    }
    RedrawFrames();
    UpdateRefreshButtonState();
}

void BossCellShop::OnEnabled() {
    _rewardedButtonShownTracked = false;
    // A gem change redraws the frames. If it arrives before the items are loaded, RedrawFrames
    // finds none and does nothing.
    Gems().OnChangeAmount.Add(this, &BossCellShop::RedrawFrames);
    AdsControlManager::Instance()->OnRewardedReadyChanged.Add(this, &BossCellShop::UpdateRefreshButtonState);
    UpdateRefreshButtonState();
    Start(RunTimer());  // its first tick comes after the start has loaded the window
}

void BossCellShop::OnDisabled() {
    _rewardedButtonShownTracked = false;
    // At a scene's end the managers may have gone first, and their handlers with them.
    if (auto economy = Scenes::Find<EconomyManager>()) {
        economy->GetItem(ItemType::Gem).OnChangeAmount.Remove(this, &BossCellShop::RedrawFrames);
    }
    if (auto ads = Scenes::Find<AdsControlManager>()) {
        ads->OnRewardedReadyChanged.Remove(this, &BossCellShop::UpdateRefreshButtonState);
    }
}

std::int64_t BossCellShop::GetTimeUntilRefresh() const {
    // With refreshHours at 24, a window that is 23 hours old has 3600 seconds left. An expired one
    // gives 0, not a negative time.
    return std::max<std::int64_t>(currentRefreshTimestamp + refreshHours * kSecondsPerHour - Now(), 0);
}

bool BossCellShop::ShouldRefreshShop() const {
    return Now() - currentRefreshTimestamp >= refreshHours * kSecondsPerHour;
}

bool BossCellShop::CanUseRefreshButton() const {
    // One restock per window: the flag is set when the ad pays out and cleared by RefreshShop.
    return Save::GetInt(kRefreshUsedKey) == 0 && AdsControlManager::Instance()->IsRewardedReady();
}

void BossCellShop::LoadExistingItems() {
    currentItems.clear();
    for (int index = 0; index < kOfferCount; ++index) {
        // Always builds kOfferCount items. Where a configured list is too short, the fallback
        // fills in, so an offer can be 5 cells for 100 gems.
        BossCellShopItem item{
            .bossCellAmount = index < Count(bossCellAmounts) ? bossCellAmounts[index] : kFallbackCells,
            .gemCost = index < Count(gemCosts) ? gemCosts[index] : kFallbackCost,
            .itemIndex = index};
        item.isPurchased = Save::GetInt(item.GetSaveKey(currentRefreshTimestamp)) == 1;
        currentItems.push_back(item);
    }
    Log::Info("Loaded {} existing Boss Cell shop items", Count(currentItems));
}

void BossCellShop::RefreshShop() {
    Log::Info("Boss Cell Shop refreshing...");
    // The new window starts now, not where the old one ended, so after several windows away the
    // player still gets one full window.
    currentRefreshTimestamp = Now();
    Save::SetString(kRefreshTimestampKey, std::to_string(currentRefreshTimestamp));
    Save::SetInt(kRefreshUsedKey, 0);
    GenerateNewItems();
}

void BossCellShop::GenerateNewItems() {
    currentItems.clear();
    // Stops at the shorter of the two lists, without fallbacks. The purchase flags are not read,
    // so the items start unsold; callers must have a new window or cleared flags.
    for (int index = 0; index < Count(bossCellAmounts) && index < Count(gemCosts) && index < kOfferCount; ++index) {
        currentItems.push_back(
            {.bossCellAmount = bossCellAmounts[index], .gemCost = gemCosts[index], .itemIndex = index});
    }
    Log::Info("Generated {} new Boss Cell shop items", Count(currentItems));
}

void BossCellShop::PurchaseItem(int itemIndex, const SceneObject& iconTransform) {
    if (itemIndex < 0 || itemIndex >= Count(currentItems)) {
        Log::Error("Invalid item index: {}", itemIndex);
        return;
    }
    // The position in the list equals the item's itemIndex, because both builders count up from 0
    // without gaps.
    BossCellShopItem& item = currentItems[itemIndex];
    if (item.isPurchased) {
        Log::Warning("Item {} already purchased", itemIndex);
        return;
    }
    if (!Gems().CanIBuy(static_cast<float>(item.gemCost))) {
        Log::Warning("Not enough gems to buy item {}. Required: {}", itemIndex, item.gemCost);
        return;
    }
    // All the checks lie above this line, so a refused purchase changes neither gems nor flags.
    Gems().Change(static_cast<float>(-item.gemCost), false);
    CurrencyDropManager::Instance()->SpawnCurrency(iconTransform.Position(), ItemType::BossCell,
                                                   static_cast<float>(item.bossCellAmount), false, true,
                                                   TransactionPlacement::boss_cell_shop);
    item.isPurchased = true;
    // Saved under the current window, so LoadExistingItems shows the item as sold after a restart.
    Save::SetInt(item.GetSaveKey(currentRefreshTimestamp), 1);
    EconomyManager::Instance()->SpendGemEvent(item.gemCost, TransactionPlacement::boss_cell_shop);
    Log::Info("Purchased Boss Cell shop item {}: {} Boss Cells for {} Gems", itemIndex, item.bossCellAmount,
              item.gemCost);
    // A redraw set off by the gem change can come before isPurchased is set, so the frames are
    // drawn again once the item is sold.
    RedrawFrames();
}

void BossCellShop::RedrawFrames() {
    for (int index = 0; index < Count(shopFrames); ++index) {
        if (index < Count(currentItems)) shopFrames[index]->Initialize(currentItems[index], *this);
    }
}

Routine BossCellShop::RunTimer() {
    while (true) {
        co_await Seconds(1);
        UpdateTimer();
    }
}

void BossCellShop::UpdateTimer() {
    if (!timerText) return;
    std::int64_t left = currentRefreshTimestamp + refreshHours * kSecondsPerHour - Now();
    if (left <= 0) {
        RefreshShop();
        RedrawFrames();
        UpdateRefreshButtonState();
        // The time left was negative or zero before the refresh, so the text restarts from a full
        // window.
        left = refreshHours * kSecondsPerHour;
    }
    // Seconds are dropped: 3661 shows as "1h 01m", and the last 59 seconds as "0h 00m".
    std::string time = fmt::format("{}h {:02}m", left / kSecondsPerHour, left % kSecondsPerHour / 60);
    timerText->text = FillIn(Localization::GetTranslation("New_Offers_In"), time);
}

// The offers come back for this window. Their stored flags go with the restock, or they would be sold out again once
// the shop is next loaded.
void BossCellShop::OnRefreshButtonClicked() {
    if (!CanUseRefreshButton()) return;
    AdsControlManager::Instance()->ShowRewarded(
        this,
        [this] {
            Save::SetInt(kRefreshUsedKey, 1);
            // Has to run before GenerateNewItems, which empties the list whose keys are deleted
            // here. The window's start stays the same, so the countdown goes on unchanged.
            ClearPurchaseFlags();
            GenerateNewItems();
            RedrawFrames();
            UpdateRefreshButtonState();
        },
        [] {}, kRefreshPlacement);
}

void BossCellShop::ClearPurchaseFlags() {
    for (const BossCellShopItem& item : currentItems) Save::Delete(item.GetSaveKey(currentRefreshTimestamp));
}

void BossCellShop::UpdateRefreshButtonState() {
    if (!refreshButton) return;
    bool usable = CanUseRefreshButton();
    refreshButton->Object().SetActive(usable);
    // The button's appearance is reported once per enabling of the shop, however often its state
    // is updated in between.
    if (usable && !_rewardedButtonShownTracked) {
        _rewardedButtonShownTracked = true;
        AdsControlManager::Instance()->RewardedVideoButtonShown(kRefreshPlacement);
    }
}
