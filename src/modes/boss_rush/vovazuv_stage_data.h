#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "liveops/daily/daily_free_reward_data.h"

class VovazuvStageModifierBase;

// The three difficulties in which every boss-rush stage is offered. Stored as its number.
enum class VovazuvPhaseType { Easy, Medium, Hard };
inline constexpr std::array kVovazuvPhases{VovazuvPhaseType::Easy, VovazuvPhaseType::Medium, VovazuvPhaseType::Hard};

int PhaseNumber(VovazuvPhaseType phase);
std::string GetPhaseTypeString(VovazuvPhaseType phase);  // "Easy", "Medium", "Hard"

// A coin reward follows the player's upgrade costs; halves go to even.
float ScaledCoinReward(float authoredAmount, float averageUpgradeCost);

// One phase of a stage: its one-time gem fee and its first-win rewards.
struct VovazuvPhaseData {
    VovazuvPhaseType phaseType = VovazuvPhaseType::Easy;
    int entryCostGem = 0;  // 0 or less: free
    std::vector<std::string> infoTexts;
    std::vector<DailyFreeRewardData> rewards;  // in display order

    std::vector<std::string> GetInfoText() const { return infoTexts; }
    // Fresh copies, with the coins scaled to the current upgrade costs.
    std::vector<DailyFreeRewardData> GetRuntimeRewards() const;
    std::vector<DailyFreeRewardData> GetRuntimeRewards(float averageUpgradeCost) const;
};

// A stage of the boss rush: its bosses, fought one after another in one run, and its three phases.
struct VovazuvStageDataSO {
    std::string stageName;  // a text key
    Sprite stageArt;        // the stage's emblem on its card
    int stageIndex = 0;     // its identity in the save's keys; 0 for the first
    int requiredLevel = 0;  // the 0-based campaign level index from which it is open
    std::vector<Template> bossPrefabs;
    std::shared_ptr<VovazuvStageModifierBase> stageModifier;  // may be empty
    std::vector<VovazuvPhaseData> phases;

    const VovazuvPhaseData* GetPhase(VovazuvPhaseType phaseType) const;  // null when there is none
};
