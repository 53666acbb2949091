/*
 * Runs an upgrade page on which a single saved count sets both the price and the damage, while a
 * separate experience count fills the bar of the current plane. Both buttons go through Pay, which
 * takes coins or shows an advertisement and then runs the level-up or the rank-up. A level-up adds
 * experience and animates the bar, and the end of that animation calls CheckRankUp, which swaps in
 * the rank-up button when the bar is full. A rank-up empties the bar and moves to the next plane
 * if there is one. Whether an advertisement may pay is passed from CalculateButtons to Pay through
 * the visibility of the upgrade button's badge, so the buttons must be recalculated whenever
 * coins, price or flag change.
 */
#include "plane/upgrades/test_upgrade_controller.h"

#include <cmath>

#include "core/analytics/event_manager.h"
#include "core/economy/economy_manager.h"
#include "core/localization/localization.h"
#include "core/numbers/format_number.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/render/particle_system.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/tasks/task_manager.h"
#include "monetization/ads/ads_control_manager.h"
#include "plane/stats/plane_profile.h"
#include "plane/upgrades/plane_upgrade_button.h"

namespace {

constexpr char kUpgradeCountKey[] = "PlaneUpgradeCount";
constexpr char kCurrentExpKey[] = "CurrentExpCount";
constexpr Color kAffordable{0, 1, 0, 0.722f};
constexpr Color kTooDear{1, 0, 0, 1};
constexpr float kCountSeconds = 0.5f;
constexpr float kPunchSeconds = 0.1f;
constexpr float kCostGrowth = 1.01f;

int UpgradeCount() {
    return Save::GetInt(kUpgradeCountKey);
}

// "ATK:" with the damage now and, coloured, the damage after the next level: blue while a new plane is due.
std::string AttackText(float now, float next, bool rankUpDue) {
    return fmt::format("ATK:{}{}{}</color>", FormatNumber::FormatDamageNumber(now),
                       rankUpDue ? "<color=#00D0FF> > " : "<color=green> > ", FormatNumber::FormatDamageNumber(next));
}

}  // namespace

float TestUpgradeController::CostAt(int level) {
    // Rounded to a whole number of coins: level 0 costs 25, and level 10 costs 1.01^10 * 75 =
    // 82.85, so 83.
    return static_cast<float>(RoundToInt(std::pow(kCostGrowth, level) * (5.0 * level + 25)));
}

float TestUpgradeController::DamageAt(int level) const {
    // Compound growth without a cap. With the default fields, level 0 gives 5 and level 2 gives 5
    // * 1.1 * 1.1 = 6.05.
    return baseDamage * std::pow(damageIncrement, static_cast<float>(level));
}

// Set by a purchase with coins and cleared by one paid with an advertisement, so this page needs a
// coin purchase between two free ones. A missing flag is created as 0, which means that a new
// player has to pay with coins first.
bool TestUpgradeController::RewardedFlag() {
    if (!Save::Has(kRewardedFlagKey)) Save::SetInt(kRewardedFlagKey, 0);
    return Save::GetInt(kRewardedFlagKey) != 0;
}

void TestUpgradeController::OnStarted() {
    // The two counts are created together, so a save without an upgrade count also starts with an
    // empty bar.
    if (!Save::Has(kUpgradeCountKey)) {
        Save::SetInt(kUpgradeCountKey, 0);
        Save::SetInt(kCurrentExpKey, 0);
    }
    // The plane index and the experience must be loaded before CheckRankUp, which looks up the
    // plane's need and redraws the page from them. This is also how a bar that was full when the
    // game closed brings its rank-up button back.
    selectedPlaneIndex = SelectedPlaneIndex(Count(planeProfiles));
    totalUpgradeCount = UpgradeCount();
    currentExp = Save::GetInt(kCurrentExpKey);
    CheckRankUp();
    // Coins can change from outside this page, so the price colour, the free offer and the
    // exclamation mark are worked out again on each change.
    EconomyManager::Instance()->OnItemAmountChanged.Add(this, [this] {
        CalculateButtons();
        ExclamationControl();
    });
    ExclamationControl();
    if (!Save::Has(kPerLevelKey)) Save::SetInt(kPerLevelKey, 0);
    upgradePerLevelTotal = Save::GetInt(kPerLevelKey);
    GameManager::Instance()->OnGameSuccess.Add(this, &TestUpgradeController::ReportRunSuccess);
}

void TestUpgradeController::UpdateVisual() {
    // Both lists are read with at(), so planeLevelUpExpCounts needs an entry for every plane that
    // can be selected; a missing one throws.
    levelUpExpCount = planeLevelUpExpCounts.at(selectedPlaneIndex);
    const PlaneProfile& plane = *planeProfiles.at(selectedPlaneIndex);
    planeImage->sprite = plane.planeIcon;
    planeName->text = plane.planeName;
    planeLevelSlider->maxValue = static_cast<float>(levelUpExpCount);
    planeLevelSlider->SetValue(static_cast<float>(currentExp));
    int level = UpgradeCount();
    attackPower->text = AttackText(DamageAt(level), DamageAt(level + 1), canRankUp);
    CalculateButtons();
}

// Picks one of three states for both buttons: a green price when the coins suffice, a green "free"
// when they don't but an advertisement is allowed and ready, and otherwise a red price. Level-up
// and rank-up cost the same, so they share the text and the colour.
void TestUpgradeController::CalculateButtons() {
    levelUpCost = CostAt(UpgradeCount());
    auto ads = AdsControlManager::Instance();
    std::string price = fmt::format("{:.0f}", levelUpCost);  // whole, without a suffix for thousands
    Color color = kTooDear;
    bool free = false;
    if (Coins().CanIBuy(levelUpCost)) {
        color = kAffordable;
    } else if (RewardedFlag() && ads->IsRewardedReady()) {
        price = Localization::GetTranslation("Generic.Free");
        color = kAffordable;
        free = true;
        // This method runs again on each coin change, so the offer is reported only when the badge
        // goes from hidden to shown. The check has to come before SetShown below, which would make
        // the badge look already shown.
        if (!upgradeAdIcon->ActiveSelf()) ads->RewardedVideoButtonShown(kPlacement);
    }
    SetShown(upgradeAdIcon, free);
    SetShown(rankUpAdIcon, free);
    for (const Ref<Text>& cost : {levelUpButtonCost, rankUpButtonCost}) {
        cost->text = price;
        cost->color = color;
    }
}

void TestUpgradeController::ExclamationControl() {
    // Only coins count here; a free offer does not raise the mark.
    SetShown(exclamation, Coins().CanIBuy(CostAt(UpgradeCount())));
}

// An advertisement pays while its badge shows; the coins pay when they suffice.
template <class Reward>
void TestUpgradeController::Pay(Reward reward) {
    auto ads = AdsControlManager::Instance();
    // The badge tells that the offer was made, but the advertisement may have gone since the last
    // redraw, so its readiness is asked again.
    if (upgradeAdIcon->ActiveSelf() && ads->IsRewardedReady()) {
        ads->ShowRewarded(
            this,
            [this, reward] {
                reward();
                // The flag is cleared before the redraw, because CalculateButtons reads it and
                // would otherwise offer another free upgrade.
                Save::SetInt(kRewardedFlagKey, 0);
                UpdateVisual();
                Coins().OnChangeAmount();
            },
            [this] { UpdateVisual(); }, kPlacement);
    }
    if (!Coins().CanIBuy(levelUpCost)) return;
    // The redraw below replaces levelUpCost with the price of the next level, so the charge and
    // the event both use this copy.
    float cost = levelUpCost;
    Coins().Change(-cost, false);
    EconomyManager::Instance()->SpendCoinEvent(TruncateToInt(cost), TransactionPlacement::plane_upgrade);
    reward();
    // From here on an advertisement may pay for the next upgrade, if the coins don't reach. It
    // must be set before UpdateVisual, which decides on the offer.
    Save::SetInt(kRewardedFlagKey, 1);
    UpdateVisual();
}

void TestUpgradeController::LevelUp() {
    Pay([this] { LevelUpPlane(); });
}

void TestUpgradeController::RankUp() {
    Pay([this] { RankUpPlane(); });
}

void TestUpgradeController::LevelUpPlane() {
    PlayUpgradeFeedback();
    bool rankUpDue = currentExp >= levelUpExpCount;
    int level = UpgradeCount();
    float before = DamageAt(level);
    float after = DamageAt(level + 1);
    // The first number counts up from the old damage to the new one, while the second stays at the
    // target.
    Tweens::Value(this, before, after, kCountSeconds,
                  [this, after, rankUpDue](float shown) { attackPower->text = AttackText(shown, after, rankUpDue); });
    // Stays off until CheckRankUp runs at the end of the bar's animation, half a second later, so
    // that a second tap cannot buy during it.
    upgradeButton->interactable = false;
    Tweens::Scale(upgradeButton->Object(), -0.1f, kPunchSeconds).Relative().SetLoops(2, Loop::Yoyo);

    // The counts are saved at once and only the display waits for the animation, so leaving the
    // page midway does not lose the level.
    currentExp = SaturatingAdd(currentExp, 1);
    Save::SetInt(kCurrentExpKey, currentExp);
    Save::SetInt(kUpgradeCountKey, SaturatingAdd(level, 1));
    totalUpgradeCount = UpgradeCount();
    Tweens::Scale(planeImage->Object(), 0.1f, kPunchSeconds).Relative().SetLoops(2, Loop::Yoyo);
    planeLevelSlider->TweenTo(static_cast<float>(currentExp), kCountSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { CheckRankUp(); });
    TaskManager::Instance()->TaskProgress(TaskType::UPGRADEPLANE, 1);
    // Counts the upgrades since the last successful run; ReportRunSuccess sends the total and
    // clears it.
    Save::AddInt(kPerLevelKey, 1);
    upgradePerLevelTotal = Save::GetInt(kPerLevelKey);
}

void TestUpgradeController::CheckRankUp() {
    upgradeButton->interactable = true;
    levelUpExpCount = planeLevelUpExpCounts.at(selectedPlaneIndex);
    // The need is that of the selected plane: with a need of 10, the tenth level-up swaps the
    // buttons. canRankUp has to be set before UpdateVisual, which colours the damage text by it.
    if (currentExp >= levelUpExpCount) {
        ShowFrames(true);
        canRankUp = true;
        ExclamationControl();
    }
    UpdateVisual();
}

void TestUpgradeController::ShowFrames(bool rankUp) {
    // The two sets of widgets exclude each other, so a full bar leaves only the rank-up to buy.
    SetShown(upgradeButton, !rankUp);
    SetShown(levelUpFrame, !rankUp);
    SetShown(rankUpButton, rankUp);
    SetShown(rankUpFrame, rankUp);
}

void TestUpgradeController::RankUpPlane() {
    PlayUpgradeFeedback();
    canRankUp = false;
    currentExp = 0;
    // On the last plane the index stays, yet the experience is still reset, so its bar can be
    // filled again and again.
    if (selectedPlaneIndex < Count(planeProfiles) - 1) ++selectedPlaneIndex;
    // A rank-up also counts as an upgrade, so it raises the damage and the next price just as a
    // level-up does.
    Save::SetInt(kUpgradeCountKey, SaturatingAdd(UpgradeCount(), 1));
    totalUpgradeCount = UpgradeCount();
    if (rankUpParticle) rankUpParticle->Play();
    ShowFrames(false);
    UpdateVisual();
    Save::SetInt(kSelectedPlaneIndexKey, selectedPlaneIndex);
    EventManager::Instance()->TrackEvent("SelectedPlaneIndex", LevelManager::Level(),
                                         Json::Object({{"PlaneIndex", selectedPlaneIndex}}));
    Save::SetInt(kCurrentExpKey, currentExp);
    Save::AddInt(kPerLevelKey, 1);
    upgradePerLevelTotal = Save::GetInt(kPerLevelKey);
}

void TestUpgradeController::ReportRunSuccess() {
    int level = LevelManager::Level();
    EventManager::Instance()->TrackEvent("PlaneUpgradeCountPerLevel", level,
                                         Json::Object({{"UpgradeCount", upgradePerLevelTotal}}));
    // Cleared after the event has been sent. This page clears the count only on a success, so
    // upgrades bought between failed runs are reported with the next run that succeeds.
    Save::SetInt(kPerLevelKey, 0);
    upgradePerLevelTotal = 0;
    EventManager::Instance()->TrackEvent("PlaneTotalUpgradeCount", level,
                                         Json::Object({{"TotalUpgradeCount", UpgradeCount()}}));
}
