/*
 * Runs the upgrade page, where each upgrade fills its own experience bar and a full bar moves the
 * player to the next plane. A purchase enters through UpgradePlaneGeneralLevel, which locks the
 * buttons, saves the point and animates the bar. When the animation ends, CheckRankUp empties a
 * full bar, changes the plane and unlocks the buttons. The page also answers the stat controller's
 * questions about damage and fire rate, and holds the table of gem prices. Bar experience is kept
 * both in memory and in the save, while ranks are read from the save each time.
 */
#include "plane/upgrades/plane_upgrade_controller_abv.h"

#include "core/analytics/event_manager.h"
#include "core/economy/economy_manager.h"
#include "core/localization/localization.h"
#include "core/numbers/format_number.h"
#include "core/run/level_manager.h"
#include "core/startup/remote_records.h"
#include "engine/render/particle_system.h"
#include "engine/storage/assets.h"
#include "engine/storage/csv.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/tasks/task_manager.h"
#include "plane/stats/plane_profile.h"
#include "plane/upgrades/plane_upgrade_button.h"
#include "progression/customization/custimization_panel.h"
#include "publisher_sdk/pellory.h"

namespace {

using ExperienceBar = PlaneUpgradeControllerABV::ExperienceBar;

constexpr std::string_view kUpgradeCountKey = "PlaneUpgradeCount";
constexpr std::string_view kCurrentExpKey = "CurrentExpCount";
constexpr float kFillTime = 0.5f;
// Decides which bar ranks up first when several are full. The numbers index the bars directly, so
// there must be three of them.
constexpr std::array kRankUpOrder{0, 2, 1};  // damage, income, fire rate

// The save keys are built from the bar's name, so renaming a bar starts its experience and rank
// again from zero.
std::string ExpKey(const ExperienceBar& bar) {
    return bar.name + "ExpCount";
}

std::string RankKey(const ExperienceBar& bar) {
    return bar.name + "PlaneIndex";
}

// A saved rank beyond the table reads as the last one, so the final threshold applies to all later
// ranks.
int RankOf(const ExperienceBar& bar) {
    return PlaneUpgradeControllerABV::ClampIndex(RankKey(bar), Count(bar.expCounts));
}

int Threshold(const ExperienceBar& bar) {
    return bar.expCounts.at(RankOf(bar));
}

float Fill(const ExperienceBar& bar) {
    // The cast keeps the fraction: 3 of 4 points fill 0.75, where integer division would give 0.
    return Clamp01(static_cast<float>(bar.exp) / Threshold(bar));
}

void SetExp(ExperienceBar& bar, int exp) {
    bar.exp = exp;
    Save::SetInt(ExpKey(bar), exp);
}

}  // namespace

void PlaneUpgradeControllerABV::OnCreated() {
    HardCurrencyUpgradeCalculator();
}

void PlaneUpgradeControllerABV::OnStarted() {
    // Runs before the loads below, so that a first start reads stored zeros.
    CreateMissingKeys();
    selectedPlaneIndex = SelectedPlaneIndex(Count(planeProfiles));
    currentExp = Save::GetInt(kCurrentExpKey);
    for (ExperienceBar& bar : bars) bar.exp = Save::GetInt(ExpKey(bar));

    EconomyManager::Instance()->OnItemAmountChanged.Add(this, &PlaneUpgradeControllerABV::ExclamationControl);
    Localization::LanguageChanged().Add(this, &PlaneUpgradeControllerABV::UpdateVisual);
    UpdateVisual();
    ExclamationControl();
}

void PlaneUpgradeControllerABV::CreateMissingKeys() {
    // Each on its own, so that a lost count does not take the plane's experience and ranks with it.
    for (const std::string_view key : {kUpgradeCountKey, kCurrentExpKey}) {
        if (!Save::Has(key)) Save::SetInt(key, 0);
    }
    for (ExperienceBar& bar : bars) {
        if (!Save::Has(ExpKey(bar))) SetExp(bar, 0);
        if (!Save::Has(RankKey(bar))) Save::SetInt(RankKey(bar), 0);
    }
    for (const auto& upgrade : planeUpgradeDatas) {
        if (!Save::Has(upgrade->GemIndexKey())) Save::SetInt(upgrade->GemIndexKey(), 0);
    }
}

void PlaneUpgradeControllerABV::HardCurrencyUpgradeCalculator() {
    // Any type other than 1 uses the second table.
    int type = Pellory::GetItemOrDefault<HardCurrencyUpgrade>().type == 1 ? 1 : 2;
    std::string file = fmt::format("data/HardCurrenyUpgradeType{}.csv", type);
    std::vector<CsvRow> rows = ParseCsv(Assets::Text(file), file);
    // The first row holds the headings. In the others the first column is the index and the second
    // the price.
    for (const CsvRow& row : std::span(rows).subspan(1)) {
        hardCurrencyCostByIndex[std::stoi(row.at(0))] = std::stof(row.at(1));
    }
}

PlaneUpgradeData& PlaneUpgradeControllerABV::Upgrade(PlaneUpgradeType type) const {
    for (const auto& upgrade : planeUpgradeDatas) {
        if (upgrade->upgradeType == type) return *upgrade;
    }
    // Throws instead of returning null, so callers can use the reference unchecked.
    throw std::out_of_range("The plane has no such upgrade");
}

float PlaneUpgradeControllerABV::PlaneAttackDamage() const {
    return Upgrade(PlaneUpgradeType::AttackDamage).GetCurrentValue();
}

float PlaneUpgradeControllerABV::PlaneFireRate() const {
    return Upgrade(PlaneUpgradeType::FireRate).GetCurrentValue();
}

float PlaneUpgradeControllerABV::PlaneFireRateLevel() const {
    return Upgrade(PlaneUpgradeType::FireRate).GetUpgradeLevel();
}

float PlaneUpgradeControllerABV::GetAvgCost() const {
    float sum = 0;
    for (const auto& upgrade : planeUpgradeDatas) sum += upgrade->GetCurrentCost();
    // With no upgrades the divisor becomes 1 and the average is 0.
    return sum / std::max(Count(planeUpgradeDatas), 1);
}

float PlaneUpgradeControllerABV::GetMaxCost() const {
    float highest = 0;
    for (const auto& upgrade : planeUpgradeDatas) highest = std::max(highest, upgrade->GetCurrentCost());
    return highest;
}

float PlaneUpgradeControllerABV::GetHardCurrencyCost(int index) const {
    // An index past the table gets the last price: with 10 rows, 12 reads row 9.
    return hardCurrencyCostByIndex.at(ClampInt(index, 0, HardCurrencyRowCount() - 1));
}

int PlaneUpgradeControllerABV::ClampIndex(std::string_view playerPrefKey, int count) {
    // An empty list gives 0, which is then not a valid position in it.
    return count <= 0 ? 0 : ClampInt(Save::GetInt(playerPrefKey), 0, count - 1);
}

void PlaneUpgradeControllerABV::UpgradePlaneGeneralLevel(int upgradeID) {
    // The ID is the position of the bar; a wrong one throws before anything is locked or saved.
    ExperienceBar& bar = bars.at(upgradeID);
    SetButtonsInteractable(false);
    // Saved before the animation starts, so a point is kept even if the game closes before the bar
    // has filled.
    SetExp(bar, SaturatingAdd(bar.exp, 1));
    // The fill is computed after the point is added, so the bar runs up to its new value. The rank
    // is checked only on completion, which lets a full bar be seen before it is emptied.
    Tweens::Field(*bar.sliderImage, bar.sliderImage->fillAmount, Fill(bar), kFillTime).OnComplete(this, [this] {
        CheckRankUp();
    });

    Save::AddInt(kUpgradeCountKey, 1);
    Tweens::Scale(planeImage->Object(), 0.1f, 0.1f).Relative().SetLoops(2, Loop::Yoyo);
    TaskManager::Instance()->TaskProgress(TaskType::UPGRADEPLANE, 1);
}

void PlaneUpgradeControllerABV::CheckRankUp() {
    for (int id : kRankUpOrder) {
        ExperienceBar& bar = bars[id];
        // A bar still full from an earlier session also counts here, whichever upgrade was just
        // bought.
        if (bar.exp < Threshold(bar)) continue;
        SetExp(bar, 0);
        // With 3 thresholds, rank 2 is saved as 3 and read back as 2, so the stored number never
        // runs further ahead.
        Save::SetInt(RankKey(bar), RankOf(bar) + 1);
        RankUpPlane();
        // One rank for each purchase. A second full bar keeps its points and is found after the
        // next one.
        break;
    }
    SetButtonsInteractable(true);
    UpdateVisual();
}

void PlaneUpgradeControllerABV::RankUpPlane() {
    PlayUpgradeFeedback();
    rankUpParticle->Play();
    currentExp = 0;
    // On the last plane the index stays put, though the bar has been emptied and the feedback
    // still plays.
    selectedPlaneIndex = std::min(selectedPlaneIndex + 1, Count(planeProfiles) - 1);
    Save::SetInt(kSelectedPlaneIndexKey, selectedPlaneIndex);
    Save::SetInt(kCurrentExpKey, 0);
    UpdateVisual();
    EventManager::Instance()->TrackEvent("SelectedPlaneIndex", LevelManager::Level(),
                                         Json::Object({{"PlaneIndex", selectedPlaneIndex}}));
}

void PlaneUpgradeControllerABV::UpdateVisual() {
    planeImage->sprite = planeProfiles.at(selectedPlaneIndex)->planeIcon;
    planeNameText->text = Localization::GetTranslation(fmt::format("Plane_{}", selectedPlaneIndex));
    VisualSlidersNewUI();
    // Needs an entry for every plane, since a missing one throws.
    planeLevelSlider->maxValue = planeLevelUpExpCountsABVersion.at(selectedPlaneIndex);
    planeLevelSlider->SetValue(currentExp);

    const PlaneUpgradeData& damage = Upgrade(PlaneUpgradeType::AttackDamage);
    // Shows the present damage and that of the next level; the saturating sum keeps the highest
    // level from overflowing.
    ShowDamage(damage.GetCurrentValue(), damage.GetCurrentValue(SaturatingAdd(damage.GetUpgradeLevel(), 1)));
    OnPlaneShown(selectedPlaneIndex);
    // The preview exists only when the page sits inside that panel.
    if (auto preview = planeImage->Object().GetInParents<PlaneUpgradePanelCustomization>()) preview->RefreshPreview();
}

void PlaneUpgradeControllerABV::VisualSlidersNewUI() {
    for (const ExperienceBar& bar : bars) bar.sliderImage->fillAmount = Fill(bar);
}

// While a button counts the damage up, `from` climbs towards the new value in `to`. UpdateVisual
// later puts the next level's damage there.
void PlaneUpgradeControllerABV::ShowDamage(float from, float to) {
    damageText->text =
        fmt::format("{}:{}<color=green> > {}</color>", Localization::GetTranslation("PlaneUpgrade_Damage"),
                    FormatNumber::FormatDamageNumber(from), FormatNumber::FormatDamageNumber(to));
}

// Runs again on every change of an item amount, since a purchase may come within or out of reach.
void PlaneUpgradeControllerABV::ExclamationControl() {
    SetShown(exclamation, std::ranges::any_of(planeUpgradeDatas, &PlaneUpgradeData::IsUpgradeAvailable));
}

void PlaneUpgradeControllerABV::ResetAllFlags() {
    for (const Ref<PlaneUpgradeButton>& button : planeUpgradeButtons) button->FlagReset();
}

// Locked from a purchase until its bar has filled, which keeps a second tap from starting another
// fill over the first.
void PlaneUpgradeControllerABV::SetButtonsInteractable(bool interactable) {
    for (const Ref<PlaneUpgradeButton>& button : planeUpgradeButtons)
        button->upgradeButton->interactable = interactable;
}
