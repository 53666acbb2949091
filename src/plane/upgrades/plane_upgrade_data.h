#pragma once

#include <string>

enum class PlaneUpgradeType { AttackDamage, FireRate, Income };

// One of the plane's three upgrades: its price and its worth at each level. The level itself lives in the save.
class PlaneUpgradeData {
public:
    static constexpr int kStoredLevel = -1;

    virtual ~PlaneUpgradeData() = default;

    PlaneUpgradeType upgradeType = PlaneUpgradeType::AttackDamage;
    float baseCost = 0;
    float costMultiplier = 0;
    float baseValue = 0;
    std::string upgradeKey;
    int upgradeDataID = 0;  // its experience bar: 0 damage, 1 fire rate, 2 income

    float GetCurrentCost() const;
    float CostAt(int level, int campaignLevel) const;
    virtual float GetCurrentValue(int level = kStoredLevel) const = 0;

    int GetUpgradeLevel() const;
    void UpgradeLevelIncrease();
    void DirectSetLevel(int targetLevel);

    std::string GemIndexKey() const { return upgradeKey + "Gem_Index"; }
    float GetGemCost() const;
    bool IsUpgradeAvailable() const;

protected:
    int LevelOrStored(int level) const { return level == kStoredLevel ? GetUpgradeLevel() : level; }
};

class DamageUpgradeData : public PlaneUpgradeData {
public:
    float GetCurrentValue(int level = kStoredLevel) const override;
};

class FireRateUpgradeData : public PlaneUpgradeData {
public:
    float GetCurrentValue(int level = kStoredLevel) const override;
};

class IncomeUpgradeData : public PlaneUpgradeData {
public:
    float GetCurrentValue(int level = kStoredLevel) const override;
};
