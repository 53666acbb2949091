#pragma once

#include <string>

#include "liveops/tasks/reward.h"

enum class TaskType {
    DESTROYBALL,
    DESTROYSMALLBALL,
    SPLITBALL,
    SURVIVESEC,
    SURVIVEWTHDAMAGESEC,  // nothing reports it
    EARN,
    FIREBULLET,  // counts volleys
    UPGRADEPLANE,
    CHAPTERENTER,
    DESTROYSPECIALBALL,
    DESTROYBALLWITHROCKET,
    FROZENBALL,
    ENTERGAME,
};

// A daily or weekly task. Its progress lives in the save.
class Mission {
public:
    std::string taskName;  // unique: the stem of its keys
    TaskType taskType{};
    int targetAmount = 0;
    bool dailyTask = true;
    Zolvane::Reward taskReward;
    int rewardAmount = 0;
    int taskId = 0;

    std::string TextKey() const { return "Task_" + std::to_string(taskId); }

    int GetTaskValue() const;  // 0 to the target
    void UpdateTask(int amount);
    bool IsTaskCompleted() const { return GetTaskValue() >= targetAmount; }
    bool IsTaskCollected() const;
    bool IsWaitingToBeCollected() const { return IsTaskCompleted() && !IsTaskCollected(); }

    float RewardAmount() const;  // coins come on top of the price of an average upgrade
    void CollectTask();
    void ResetTask();

private:
    std::string ValueKey() const { return taskName + "_value"; }
    std::string CollectedKey() const { return taskName + "_collected"; }
};
