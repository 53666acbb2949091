/*
 * Stores the boss rush's progress as integer flags in Save, one key for each combination of stage,
 * phase and kind of flag. The named getters and setters pick a suffix and go through Flag and
 * SetFlag, which both build the key with GetKey, so reading and writing cannot drift apart.
 * Nothing is cached here: each read asks Save again.
 */
#include "modes/boss_rush/vovazuv_protocol_save_manager.h"

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "engine/storage/save.h"

namespace VovazuvProtocolSaveManager {

namespace {

// These suffixes are part of the saved keys, so renaming one would orphan the flags players
// already have.
constexpr char kDone[] = "Done";
constexpr char kPaid[] = "Paid";
constexpr char kReward[] = "Reward";

bool Flag(int stageIndex, VovazuvPhaseType phaseType, std::string_view suffix) {
    // Any stored value other than 1 reads as false.
    return Save::GetInt(GetKey(stageIndex, phaseType, suffix)) == 1;
}

void SetFlag(int stageIndex, VovazuvPhaseType phaseType, std::string_view suffix, bool value) {
    Save::SetInt(GetKey(stageIndex, phaseType, suffix), value ? 1 : 0);
}

}  // namespace

std::string GetKey(int stageIndex, VovazuvPhaseType phaseType, std::string_view suffix) {
    // The phase goes in as its enum number, so reordering the enum would swap saved progress:
    // stage 2, Hard, kPaid gives "VovazuvProtocol_S2_P2_Paid".
    return fmt::format("{0}_S{1}_P{2}_{3}", KEY_PREFIX, stageIndex, PhaseNumber(phaseType), suffix);
}

bool IsPhaseCompleted(int stageIndex, VovazuvPhaseType phaseType) {
    return Flag(stageIndex, phaseType, kDone);
}

void SetPhaseCompleted(int stageIndex, VovazuvPhaseType phaseType, bool completed) {
    SetFlag(stageIndex, phaseType, kDone, completed);
}

bool IsEntryPaid(int stageIndex, VovazuvPhaseType phaseType) {
    return Flag(stageIndex, phaseType, kPaid);
}

void SetEntryPaid(int stageIndex, VovazuvPhaseType phaseType, bool paid) {
    SetFlag(stageIndex, phaseType, kPaid, paid);
}

bool IsRewardClaimed(int stageIndex, VovazuvPhaseType phaseType) {
    return Flag(stageIndex, phaseType, kReward);
}

void SetRewardClaimed(int stageIndex, VovazuvPhaseType phaseType, bool claimed) {
    SetFlag(stageIndex, phaseType, kReward, claimed);
}

void ResetStageData(int stageIndex) {
    for (VovazuvPhaseType phase : kVovazuvPhases) {
        for (const char* suffix : {kDone, kPaid, kReward}) SetFlag(stageIndex, phase, suffix, false);
    }
    Log::Info("[VovazuvProtocol] Stage {0} data reset!", stageIndex);
}

void ResetAllData(const std::vector<int>& stageIndexList) {
    for (int stage : stageIndexList) ResetStageData(stage);
    Log::Info("[VovazuvProtocol] All data reset!");
}

void ResetAllData(int totalStages) {
    // Covers indices 0 to totalStages - 1; zero or less clears nothing.
    for (int stage = 0; stage < totalStages; ++stage) ResetStageData(stage);
    Log::Info("[VovazuvProtocol] All data reset!");
}

}  // namespace VovazuvProtocolSaveManager
