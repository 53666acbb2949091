#include "progression/cards/version_control_manager.h"

#include "core/run/level_manager.h"
#include "engine/math/numbers.h"
#include "engine/storage/save.h"
#include "loadout/abilities/ability_so.h"
#include "loadout/ultimates/ultimate_so.h"
#include "plane/modules/plane_module.h"
#include "plane/upgrades/plane_upgrade_data.h"
#include "progression/rewards/level_reward_loader_manager.h"

// It starts after the managers that zero the cards of a first launch, so that it tops up what they left.
void VersionControlManager::OnStarted() {
    IsGameUpdated();
    FixThreeUpgradeButtonUpdate();
}

// The cards of the level just won are paid by that win; below level index 1 no level has been played, so nothing is
// owed. Index 1 owes the cards of level 0 and so on.
bool VersionControlManager::IsGameUpdated() {
    int level = LevelManager::Level();
    if (level <= 0) return false;
    int targetLevel = level - 1;
    bool raised = false;
    for (const auto& ability : abilitySOs) raised |= TopUp(*ability, targetLevel);
    for (const auto& ultimate : ultimateSOs) raised |= TopUp(*ultimate, targetLevel);
    for (const auto& module : planeModules) raised |= TopUp(*module, targetLevel);
    return raised;
}

bool VersionControlManager::TopUp(Feature& feature, int targetLevel) {
    int earned = feature.GetTotalEarnCardCount();
    int expected =
        LevelRewardLoaderManager::Instance()->GetTotalEarnedCardCountUpToLevel(feature.CardKey(), targetLevel);
    if (earned >= expected) return false;
    // In doubles, which hold any difference of two ints, for a spoilt save may hold a count far below zero.
    const double held = Save::GetInt(feature.CardKey());
    Save::SetInt(feature.CardKey(), TruncateToInt(held + expected - earned));
    return true;
}

void VersionControlManager::FixThreeUpgradeButtonUpdate() {
    if (Save::Has(kUpgradeSplitKey)) return;
    Save::SetInt(kUpgradeSplitKey, 1);

    auto of = [this](PlaneUpgradeType type) -> PlaneUpgradeData* {
        auto found = std::ranges::find(planeUpgradeDataSOs, type, &PlaneUpgradeData::upgradeType);
        return found == planeUpgradeDataSOs.end() ? nullptr : found->get();
    };
    PlaneUpgradeData* damage = of(PlaneUpgradeType::AttackDamage);
    PlaneUpgradeData* fireRate = of(PlaneUpgradeType::FireRate);
    PlaneUpgradeData* income = of(PlaneUpgradeType::Income);
    if (!damage || !fireRate || !income) return;  // the split needs all three

    int level = damage->GetUpgradeLevel();
    if (level > 0 && fireRate->GetUpgradeLevel() == 0 && income->GetUpgradeLevel() == 0) {
        fireRate->DirectSetLevel(level);
        income->DirectSetLevel(level / 2);
    }
}
