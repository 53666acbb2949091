/*
 * Prices the plane's upgrades and works out what they are worth. The level is not held in the
 * object: it is read from the save on each call, so a change made through UpgradeLevelIncrease or
 * DirectSetLevel shows in the next price or value asked for. Coin prices follow from that level
 * and the campaign level, while the gem price is looked up in the upgrade controller by an index
 * that is saved for each upgrade.
 */
#include "plane/upgrades/plane_upgrade_data.h"

#include "core/economy/economy_manager.h"
#include "core/run/level_manager.h"
#include "core/startup/remote_records.h"
#include "engine/storage/save.h"
#include "plane/stats/stat.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "publisher_sdk/pellory.h"

namespace {

constexpr int kHighestPricedLevel = 7000;
constexpr float kCostGrowth = 1.01f;
constexpr int kPriceFloorFromLevel = 4;  // of the campaign; until then upgrades are cheap

// Damage grows by each of these factors for a hundred levels, and then by the last for good.
constexpr std::array kDamageGrowth{1.10f, 1.08f, 1.03f, 1.02f};
constexpr int kLevelsPerGrowthStep = 100;
constexpr float kLateDamageGrowth = 1.01f;

constexpr float kFireRatePerLevel = 0.01f;
constexpr float kMaxFireRateBonus = 1.2f;

// Built from upgradeKey, as GemIndexKey is, so two upgrades with the same key would share a level,
// and a renamed key would start again without its saved one.
std::string LevelKey(const PlaneUpgradeData& upgrade) {
    return "PlaneUpgrade_" + upgrade.upgradeKey;
}

}  // namespace

float PlaneUpgradeData::GetCurrentCost() const {
    return CostAt(GetUpgradeLevel(), LevelManager::Level());
}

float PlaneUpgradeData::CostAt(int level, int campaignLevel) const {
    // The cap keeps the power finite: 1.01 to the 7000th is near 1.8e30, while a float overflows a
    // little past level 8900. Above the cap the price stays flat.
    float steps = ClampInt(level, 0, kHighestPricedLevel);
    float cost = std::ceil(std::pow(kCostGrowth, steps) * (baseCost + costMultiplier * steps));
    if (campaignLevel < kPriceFloorFromLevel) return cost;
    // The floor depends on the level alone and the dearer price wins. At level 0 the floor is 25,
    // and at level 50 it is about 2 * 1275 = 2550.
    return std::max(cost, std::ceil((0.02f * steps + 1) * (25 * steps + 25)));
}

int PlaneUpgradeData::GetUpgradeLevel() const {
    return Save::GetInt(LevelKey(*this));
}

void PlaneUpgradeData::UpgradeLevelIncrease() {
    Save::AddInt(LevelKey(*this), 1);
}

void PlaneUpgradeData::DirectSetLevel(int targetLevel) {
    Save::SetInt(LevelKey(*this), targetLevel);
}

float PlaneUpgradeData::GetGemCost() const {
    return PlaneUpgradeControllerABV::Instance()->GetHardCurrencyCost(Save::GetInt(GemIndexKey()));
}

bool PlaneUpgradeData::IsUpgradeAvailable() const {
    auto economy = EconomyManager::Instance();
    if (economy->GetItem(ItemType::Coin).CanIBuy(GetCurrentCost())) return true;
    // Gems count only while the remote record enables them, and the gem price is looked up only
    // then.
    return Pellory::GetItemOrDefault<HardCurrencyUpgrade>().isEnabled &&
           economy->GetItem(ItemType::Gem).CanIBuy(GetGemCost());
}

float DamageUpgradeData::GetCurrentValue(int level) const {
    // Any negative level other than kStoredLevel counts as level 0.
    int remaining = std::max(LevelOrStored(level), 0);
    float factor = 1;
    // Each factor uses up at most a hundred levels. Level 250 gives 1.10^100 * 1.08^100 * 1.03^50
    // and leaves nothing for the later factors; level 450 fills all four steps and leaves 50
    // levels for the late growth.
    for (float growth : kDamageGrowth) {
        int levels = std::min(remaining, kLevelsPerGrowthStep);
        factor *= std::pow(growth, static_cast<float>(levels));
        remaining -= levels;
    }
    factor *= std::pow(kLateDamageGrowth, static_cast<float>(remaining));
    return Clamp(factor * baseValue, 1, kMaxDamage);
}

float FireRateUpgradeData::GetCurrentValue(int level) const {
    // The bonus reaches its cap at level 120; level 50 gives 0.5.
    return std::min(LevelOrStored(level) * kFireRatePerLevel, kMaxFireRateBonus);
}

float IncomeUpgradeData::GetCurrentValue(int) const {
    return GetUpgradeLevel();
}
