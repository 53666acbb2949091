#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modes/boss_rush/vovazuv_stage_data.h"

// What the save keeps of each phase of the boss rush: won, fee paid, first-win rewards claimed.
namespace VovazuvProtocolSaveManager {

inline constexpr char KEY_PREFIX[] = "VovazuvProtocol";

// "VovazuvProtocol_S0_P0_Done" for the first stage's Easy phase.
std::string GetKey(int stageIndex, VovazuvPhaseType phaseType, std::string_view suffix);

bool IsPhaseCompleted(int stageIndex, VovazuvPhaseType phaseType);
void SetPhaseCompleted(int stageIndex, VovazuvPhaseType phaseType, bool completed);
bool IsEntryPaid(int stageIndex, VovazuvPhaseType phaseType);
void SetEntryPaid(int stageIndex, VovazuvPhaseType phaseType, bool paid);
bool IsRewardClaimed(int stageIndex, VovazuvPhaseType phaseType);
void SetRewardClaimed(int stageIndex, VovazuvPhaseType phaseType, bool claimed);

// For developers: clears the flags of the stages, and keeps their attempt counters.
void ResetStageData(int stageIndex);
void ResetAllData(const std::vector<int>& stageIndexList);
void ResetAllData(int totalStages);

}  // namespace VovazuvProtocolSaveManager
