#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"
#include "engine/time/date_time.h"
#include "liveops/season/season_task.h"

namespace SeasonPass::Tasks {

// The board of season tasks: a Daily and a Season list, each drawn from its own pool and renewed when its window has
// run out. It runs for premium pass holders only, and its claims are what gives the pass its XP.
class SeasonTaskManager : public Singleton<SeasonTaskManager> {
public:
    using Instances = std::vector<std::shared_ptr<SeasonTaskInstance>>;
    using Pool = std::vector<std::shared_ptr<SeasonTaskBaseSO>>;
    static constexpr char SAVE_KEY[] = "SeasonTaskManager_SaveData";

    Pool dailyTaskPool;
    Pool seasonTaskPool;
    int dailyTaskCount = 7;
    int seasonTaskCount = 7;
    int dailyResetHours = 24;
    int seasonResetHours = 168;

    Signal<const std::shared_ptr<SeasonTaskInstance>&> OnTaskProgressUpdated;
    Signal<const std::shared_ptr<SeasonTaskInstance>&> OnTaskCompleted;
    Signal<const std::shared_ptr<SeasonTaskInstance>&> OnTaskClaimed;
    Signal<SeasonTaskType> OnTasksRefreshed;

    static Ref<SeasonTaskManager> Existing();  // the one in the scene, without making a blank one

    const Instances& ActiveDailyTasks() const { return activeDailyTasks; }
    const Instances& ActiveSeasonTasks() const { return activeSeasonTasks; }
    Instances AllActiveTasks() const;  // the Season list, then the Daily one

    bool ClaimTask(const std::shared_ptr<SeasonTaskInstance>& instance);
    int GetClaimableTaskCount() const;
    TimeSpan DailyTimeRemaining() const;
    TimeSpan SeasonTimeRemaining() const;
    void OnTaskProgressChanged(const std::shared_ptr<SeasonTaskInstance>& instance);

    // For development.
    void ForceRefreshDailyTasks() { Renew(SeasonTaskType::Daily); }
    void ForceRefreshSeasonTasks() { Renew(SeasonTaskType::Season); }
    void OnSeasonReset();

private:
    void OnStarted() override;
    void OnDestroyed() override;

    void Load();
    void CheckAndRefresh();
    void Renew(SeasonTaskType type);
    void SaveTasks() const;
    void DeactivateAll();
    void TrackCompleted(const SeasonTaskInstance& instance) const;
    void TrackRefresh(SeasonTaskType type, const Instances& replaced) const;

    Instances& ListOf(SeasonTaskType type) {
        return type == SeasonTaskType::Daily ? activeDailyTasks : activeSeasonTasks;
    }
    const Pool& PoolOf(SeasonTaskType type) const {
        return type == SeasonTaskType::Daily ? dailyTaskPool : seasonTaskPool;
    }
    DateTime& ResetTimeOf(SeasonTaskType type) {
        return type == SeasonTaskType::Daily ? dailyResetTime : seasonResetTime;
    }

    Instances activeDailyTasks;
    Instances activeSeasonTasks;
    DateTime dailyResetTime;
    DateTime seasonResetTime;
};

}  // namespace SeasonPass::Tasks
