/*
 * Shows the price of an upgrade's next level and carries out the purchase. UpdateVisual picks the
 * means of payment and records it in the icons, which LevelUp reads back to choose what a tap
 * does. Each route raises the level first and then goes through FinishPurchase, which plays the
 * feedback, stores the advertisement flag and redraws the button. The upgrade page gets the
 * experience point from LevelUpPlane and in turn locks the buttons while its bar fills.
 */
#include "plane/upgrades/plane_upgrade_button.h"

#include "core/audio/audio_manager.h"
#include "core/economy/economy_manager.h"
#include "core/localization/localization.h"
#include "core/numbers/format_number.h"
#include "core/startup/remote_records.h"
#include "engine/platform/device.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "monetization/ads/ad_icon.h"
#include "monetization/ads/ads_control_manager.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "publisher_sdk/pellory.h"

namespace {

constexpr Color kAffordable{0, 1, 0, 0.722f};
constexpr Color kTooDear{1, 0, 0, 1};
constexpr float kDamageCountTime = 0.5f;

bool GemsAccepted() {
    return Pellory::GetItemOrDefault<HardCurrencyUpgrade>().isEnabled;
}

TransactionPlacement PlacementOf(const PlaneUpgradeData& upgrade) {
    // Indexed by the upgrade type, so the order has to follow that enum; a type beyond the third
    // throws.
    constexpr std::array kPlacements{TransactionPlacement::plane_upgrade_damage,
                                     TransactionPlacement::plane_upgrade_firerate,
                                     TransactionPlacement::plane_upgrade_income};
    return kPlacements.at(static_cast<int>(upgrade.upgradeType));
}

std::string FlagKey(const PlaneUpgradeData& upgrade) {
    return upgrade.upgradeKey + "_RewardedFlag";
}

}  // namespace

void PlayUpgradeFeedback() {
    AudioManager::Instance()->PlaySound(ClipType::Upgrade, false, false);
    Device::Current().Vibrate(Haptic::Selection);
}

void PlaneUpgradeButton::OnStarted() {
    EconomyManager::Instance()->OnItemAmountChanged.Add(this, &PlaneUpgradeButton::UpdateVisual);
    UpdateVisual();
}

bool PlaneUpgradeButton::RewardedFlag() const {
    std::string key = FlagKey(*upgradeData);
    // The first read stores the default, so the key exists from then on.
    if (!Save::Has(key)) Save::SetFlag(key, false);
    return Save::GetFlag(key);
}

void PlaneUpgradeButton::SetRewardedFlag(bool flag) {
    Save::SetFlag(FlagKey(*upgradeData), flag);
}

std::string PlaneUpgradeButton::RewardedPlacement() const {
    return "Upgrade_" + upgradeData->upgradeKey;
}

void PlaneUpgradeButton::UpdateVisual() {
    // The label runs one ahead of the stored level: 0 is shown as 1.
    levelText->text = std::to_string(SaturatingAdd(upgradeData->GetUpgradeLevel(), 1));

    auto ads = AdsControlManager::Instance();
    float cost = upgradeData->GetCurrentCost();
    bool affordable = Coins().CanIBuy(cost);
    // Gems take precedence over the advertisement, so the free offer appears only while gems are
    // not accepted.
    if (!affordable && GemsAccepted()) {
        float gemCost = upgradeData->GetGemCost();
        ShowCurrency(true);
        ShowPrice(ToText(gemCost), Gems().CanIBuy(gemCost));
    } else if (!affordable && RewardedFlag() && ads->IsRewardedReady()) {
        // This runs on every change of an item amount, so the offer is reported only when the icon
        // goes from hidden to shown. The check has to stay ahead of SetShown.
        if (!upgradeAdIcon->Object().ActiveSelf()) ads->RewardedVideoButtonShown(RewardedPlacement());
        SetShown(upgradeAdIcon, true);
        ShowPrice(Localization::GetTranslation("Generic.Free"), true);
    } else {
        SetShown(upgradeAdIcon, false);
        ShowCurrency(false);
        ShowPrice(FormatNumber::FormatLargeNumber(cost), affordable);
    }
}

void PlaneUpgradeButton::ShowCurrency(bool gems) {
    gemIcon->SetActive(gems);
    coinIcon->SetActive(!gems);
}

void PlaneUpgradeButton::ShowPrice(std::string price, bool affordable) {
    costText->text = std::move(price);
    costText->color = affordable ? kAffordable : kTooDear;
}

void PlaneUpgradeButton::LevelUp() {
    if (gemIcon->ActiveSelf() && GemsAccepted()) return BuyWithGems();
    if (upgradeAdIcon->Object().ActiveSelf() && AdsControlManager::Instance()->IsRewardedReady()) WatchAdvertisement();
    BuyWithCoins();
}

void PlaneUpgradeButton::BuyWithCoins() {
    // Read before the level goes up, so that the check, the charge and the event all use the same
    // price.
    float cost = upgradeData->GetCurrentCost();
    if (!Coins().CanIBuy(cost)) return;

    // Clears the flag of every button on the page before FinishPurchase sets this one's again. In
    // the reverse order the flag just earned would be lost.
    PlaneUpgradeControllerABV::Instance()->ResetAllFlags();
    upgradeData->UpgradeLevelIncrease();
    Coins().Change(-cost, false);
    EconomyManager::Instance()->SpendCoinEvent(TruncateToInt(cost), PlacementOf(*upgradeData));
    FinishPurchase(true);
}

void PlaneUpgradeButton::BuyWithGems() {
    float cost = upgradeData->GetGemCost();
    if (!Gems().CanIBuy(cost)) return;

    int rows = PlaneUpgradeControllerABV::Instance()->HardCurrencyRowCount();
    std::string rowKey = upgradeData->GemIndexKey();
    // Moves on to the next price row and stops at the last: with 5 rows, row 3 goes to 4, and row
    // 4 stays at 4.
    Save::SetInt(rowKey, std::min(PlaneUpgradeControllerABV::ClampIndex(rowKey, rows) + 1, rows - 1));
    upgradeData->UpgradeLevelIncrease();
    Gems().Change(-cost, false);
    EconomyManager::Instance()->SpendGemEvent(TruncateToInt(cost), PlacementOf(*upgradeData));
    FinishPurchase(true);
}

void PlaneUpgradeButton::WatchAdvertisement() {
    auto reward = [this] {
        // A free level costs nothing and clears the flag, so the next advertisement has to be
        // earned by another paid level.
        upgradeData->UpgradeLevelIncrease();
        FinishPurchase(false);
        Coins().OnChangeAmount();
    };
    // The second callback only redraws the button; the level is granted in the reward callback
    // alone.
    AdsControlManager::Instance()->ShowRewarded(
        this, reward, [this] { UpdateVisual(); }, RewardedPlacement());
}

void PlaneUpgradeButton::FinishPurchase(bool paid) {
    LevelUpPlane();
    SetRewardedFlag(paid);
    UpdateVisual();
}

void PlaneUpgradeButton::LevelUpPlane() {
    PlayUpgradeFeedback();
    auto page = PlaneUpgradeControllerABV::Instance();
    if (upgradeData->upgradeType == PlaneUpgradeType::AttackDamage) {
        // The level has already risen here, so the old damage is that of the level below: after
        // going from 4 to 5 the text counts from the value at 4 to the value at 5.
        float before = upgradeData->GetCurrentValue(upgradeData->GetUpgradeLevel() - 1);
        float after = upgradeData->GetCurrentValue();
        Tweens::Value(this, before, after, kDamageCountTime, [=](float shown) { page->ShowDamage(shown, after); });
    }
    // Two yoyo loops of a relative change shrink the button and bring it back to its size.
    Tweens::Scale(Object(), -0.1f, 0.1f).Relative().SetLoops(2, Loop::Yoyo);
    page->UpgradePlaneGeneralLevel(upgradeData->upgradeDataID);
}
