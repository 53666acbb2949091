/*
 * Builds a plane's base stats and answers queries with the passing ratios applied on top. A skin
 * change replaces the whole base list, and the game start then adds the beginner's bonus and the
 * skill tree to it. The skin must therefore come first, or those bonuses would be overwritten.
 * Ratios live in a separate list, so they survive a skin change and can be taken away without
 * touching the base.
 */
#include "plane/stats/plane_stat_controller.h"

#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/platform/log.h"
#include "plane/skins/plane_skin.h"
#include "plane/skins/plane_skin_controller.h"
#include "plane/stats/plane_profile.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "progression/tree/branch_skill_tree_manager.h"

namespace {

bool IsMultipliedByTree(StatType type) {
    using enum StatType;
    return type == DAMAGE || type == FIRERATE || type == BULLETSPEED || type == BULLETSIZE || type == CRITICALDAMAGE;
}

}  // namespace

std::string SenderText(const Component& component) {
    return fmt::format("{} ({})", component.Object().name, ClassName(typeid(component)));
}

void PlaneStatController::OnCreated() {
    if (auto skins = Get<PlaneSkinController>()) {
        skins->OnPlaneSkinChanged.Add(this, &PlaneStatController::PlaneSkinChanged);
    }
}

void PlaneStatController::OnStarted() {
    GameManager::Instance()->OnGameStart.Add(this, &PlaneStatController::ApplyRunBonuses);
}

void PlaneStatController::PlaneSkinChanged(PlaneSkin& planeSkin) {
    auto upgrades = PlaneUpgradeControllerABV::Instance();
    stats = planeSkin.planeProfile->stats;
    // Damage from the upgrade replaces the profile's value, while the fire rate is added to it.
    // The profile's own damage therefore has no effect here.
    BaseValue(StatType::DAMAGE) = upgrades->PlaneAttackDamage();
    BaseValue(StatType::FIRERATE) += upgrades->PlaneFireRate();
}

void PlaneStatController::ApplyRunBonuses() {
    bool isBeginner = LevelManager::Level() == 0;
    if (isBeginner) AddStat(StatType::HEALTH, 1);
    GetStatsFromBranchSkillTree();
}

void PlaneStatController::GetStatsFromBranchSkillTree() {
    // The types that IsMultipliedByTree names scale the base, so a value of 0.1 is +10 % for them;
    // for the others it is added as it stands.
    for (const auto& [type, value] : BranchSkillTreeManager::Instance()->BoughtStats()) {
        if (IsMultipliedByTree(type)) {
            MultiplierChangeStat(type, value);
        } else {
            AddStat(type, value);
        }
        if (type == StatType::PROJECTILECOUNT) {
            Log::Error("Added Projectile Count from Skill Tree: {} plane: {}", ToText(value), Object().name);
        }
    }
}

void PlaneStatController::GetStatForEditor() {
    Get<PlaneSkinController>()->CalculateSkin();
}

// Ratios of one type are summed before they are applied: base 10 with 0.5 and 0.2 gives 10 * 1.7 =
// 17, not 18. A stat missing from the list counts as zero.
float PlaneStatController::GetStat(StatType statType, std::string_view excludeTempSender) const {
    auto stat = std::ranges::find(stats, statType, &Stat::statType);
    float base = stat == stats.end() ? 0 : stat->value;

    float increase = 0;
    for (const Ratio& ratio : tempStatIncreaseRatios) {
        if (ratio->statType == statType && ratio->sender != excludeTempSender) increase += ratio->increaseRatio;
    }

    // Projectiles add up as a count: base 2 with an increase of 1 gives 3, where the formula below
    // would give 4.
    if (statType == StatType::PROJECTILECOUNT) return base + increase;
    float value = base * (1 + increase);
    return statType == StatType::DAMAGE ? Clamp(value, 0, kMaxDamage) : value;
}

float PlaneStatController::GetPlayerDPS() const {
    float dps = GetStat(StatType::DAMAGE, kMadKingSender) * GetStat(StatType::PROJECTILECOUNT, kMadKingSender) *
                GetStat(StatType::FIRERATE, kMadKingSender);
    // A missing stat makes the product zero, so the result is raised to 1, and an overflow to
    // infinity comes down to the largest float.
    return Clamp(dps, 1, std::numeric_limits<float>::max());
}

// Adds a missing stat at zero. That may move the vector's storage, so use the reference before
// another stat can be added.
float& PlaneStatController::BaseValue(StatType statType) {
    auto stat = std::ranges::find(stats, statType, &Stat::statType);
    return stat == stats.end() ? stats.emplace_back(Stat{statType, 0}).value : stat->value;
}

void PlaneStatController::AddStat(StatType statType, float value) {
    BaseValue(statType) += value;
    OnStatChanged();
}

void PlaneStatController::MultiplierChangeStat(StatType statType, float multiplierValue) {
    // Repeated changes compound: 0.1 applied twice to 10 gives 12.1.
    BaseValue(statType) *= 1 + multiplierValue;
    OnStatChanged();
}

PlaneStatController::Ratio PlaneStatController::AddRatio(StatType statType, float increaseRatio,
                                                         std::string_view sender) {
    TempStatIncreaseRatios ratio{statType, increaseRatio, std::string(sender)};
    return tempStatIncreaseRatios.emplace_back(std::make_shared<TempStatIncreaseRatios>(std::move(ratio)));
}

// Matches by pointer, not by content, so an equal ratio from another call stays. Removing one that
// is already gone does nothing.
void PlaneStatController::RemoveRatio(const Ratio& ratio) {
    // A copy, since the argument may be an element of the list.
    std::erase(tempStatIncreaseRatios, Ratio(ratio));
}

void PlaneStatController::RemoveRatiosFrom(std::string_view sender) {
    std::erase_if(tempStatIncreaseRatios, [&](const Ratio& ratio) { return ratio->sender == sender; });
}

void PlaneStatController::ChangeStatTemporary(StatType statType, float multiplierValue, float temporaryTime) {
    Ratio ratio = AddRatio(statType, multiplierValue, SenderText(*this));
    AfterRealtime(temporaryTime, [this, ratio] { RemoveRatio(ratio); });
}
