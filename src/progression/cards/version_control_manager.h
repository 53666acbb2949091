#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class AbilitySO;
class Feature;
class PlaneModule;
class PlaneUpgradeData;
class UltimateSO;

// Mends saves of earlier versions: tops up the cards of the abilities, ultimates and modules to what the levels played
// have paid, and spreads a single old upgrade level over the three upgrades once.
class VersionControlManager : public Component {
public:
    static constexpr char kUpgradeSplitKey[] = "ThreeUpgradeButtonUpdate";

    std::vector<std::shared_ptr<AbilitySO>> abilitySOs;
    std::vector<std::shared_ptr<UltimateSO>> ultimateSOs;
    std::vector<std::shared_ptr<PlaneModule>> planeModules;
    std::vector<std::shared_ptr<PlaneUpgradeData>> planeUpgradeDataSOs;  // one of each type

    bool IsGameUpdated();  // whether some count was raised
    void FixThreeUpgradeButtonUpdate();

private:
    void OnStarted() override;
    bool TopUp(Feature& feature, int targetLevel);
};
