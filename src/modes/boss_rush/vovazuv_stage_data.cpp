/*
 * Turns the authored stage data into what the game uses at run time: phase names and numbers,
 * phase lookup, and rewards with their coins scaled to the player's upgrade costs.
 */
#include "modes/boss_rush/vovazuv_stage_data.h"

#include "engine/math/numbers.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

int PhaseNumber(VovazuvPhaseType phase) {
    return static_cast<int>(phase);
}

std::string GetPhaseTypeString(VovazuvPhaseType phase) {
    switch (phase) {
        case VovazuvPhaseType::Easy: return "Easy";
        case VovazuvPhaseType::Medium: return "Medium";
        case VovazuvPhaseType::Hard: return "Hard";
    }
    // A number outside the enum, as a stored value may be, comes back as digits, such as "7".
    return std::to_string(PhaseNumber(phase));
}

float ScaledCoinReward(float authoredAmount, float averageUpgradeCost) {
    const float product = authoredAmount * averageUpgradeCost;  // in single precision, as it is shown
    // An authored 1.5 at an average cost of 35 gives 52.5, which rounds to 52.
    return Round(product);
}

std::vector<DailyFreeRewardData> VovazuvPhaseData::GetRuntimeRewards() const {
    return GetRuntimeRewards(PlaneUpgradeControllerABV::Instance()->GetAvgCost());
}

std::vector<DailyFreeRewardData> VovazuvPhaseData::GetRuntimeRewards(float averageUpgradeCost) const {
    std::vector<DailyFreeRewardData> runtime;
    for (const DailyFreeRewardData& reward : rewards) {
        // Scaling works on a copy, so the authored amount is not scaled again on the next call.
        DailyFreeRewardData copy = reward;
        if (copy.itemType == ItemType::Coin) copy.amount = ScaledCoinReward(copy.amount, averageUpgradeCost);
        runtime.push_back(std::move(copy));
    }
    return runtime;
}

const VovazuvPhaseData* VovazuvStageDataSO::GetPhase(VovazuvPhaseType phaseType) const {
    for (const VovazuvPhaseData& phase : phases) {
        if (phase.phaseType == phaseType) return &phase;
    }
    return nullptr;
}
