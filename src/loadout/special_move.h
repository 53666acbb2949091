#pragma once

#include "progression/cards/feature.h"

// What abilities and ultimates have in common: save keys made from the name, and an authored price for each level.
class SpecialMove : public Feature {
public:
    std::vector<int> cardCountByLevels;
    std::vector<float> upgradeCosts;  // gems

    std::string CardKey() const override { return OriginalName() + "_collectedcard"; }
    std::string LevelKey() const override { return OriginalName() + "_level"; }
    float GetGemCountForLevelUp() const override { return upgradeCosts.at(GetLevel()); }

    int GetCurrentLevel() const { return GetLevel(); }
    bool UpgradeAvailable() const { return CanLevelUp(); }

private:
    int CardsToLeave(int level) const override { return cardCountByLevels.at(level); }
};
