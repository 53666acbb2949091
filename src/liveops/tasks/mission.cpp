/*
 * Reads and writes a task's progress and collected flag straight in the save, so objects with the
 * same taskName share one state.
 */
#include "liveops/tasks/mission.h"

#include "engine/storage/save.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

int Mission::GetTaskValue() const {
    return ClampInt(Save::GetInt(ValueKey()), 0, targetAmount);
}

void Mission::UpdateTask(int amount) {
    // Adds to the clamped value: with a target of 50, 48 plus 10 is stored as 58 but reads as 50.
    Save::SetInt(ValueKey(), SaturatingAdd(GetTaskValue(), amount));
}

bool Mission::IsTaskCollected() const {
    return Save::GetFlag(CollectedKey());
}

float Mission::RewardAmount() const {
    const auto amount = static_cast<float>(rewardAmount);
    return taskReward.IsCoins() ? Round(PlaneUpgradeControllerABV::Instance()->GetAvgCost() + amount) : amount;
}

void Mission::CollectTask() {
    // Does not check whether the task is done or already paid; the caller must ask
    // IsWaitingToBeCollected first.
    Save::SetFlag(CollectedKey(), true);
    taskReward.CollectReward(RewardAmount());
}

void Mission::ResetTask() {
    Save::SetFlag(CollectedKey(), false);
    Save::SetInt(ValueKey(), 0);
}
