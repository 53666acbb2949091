/*
 * Keeps two pools of tasks, daily and weekly, each with a saved list that is drawn again once its
 * days are over. LoadTasks joins both lists into activeTasks, and TaskProgress adds to the
 * matching tasks there. Ball counters gather during a run and are handed over when it fails or
 * succeeds. Pages and the star slider follow through OnTaskUpdate.
 */
#include "liveops/tasks/task_manager.h"

#include <algorithm>

#include "core/run/game_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/storage/save.h"
#include "liveops/tasks/current_tasks.h"

namespace {

struct TaskPool {
    const char* key;
    bool daily;
    int drawCount;
    int days;  // from the draw, not from midnight
};

constexpr TaskPool kDailyPool{.key = CurrentTasks::kDailyKey, .daily = true, .drawCount = 6, .days = 1};
constexpr TaskPool kWeeklyPool{.key = CurrentTasks::kWeeklyKey, .daily = false, .drawCount = 5, .days = 7};

constexpr char kDeveloperKey = 'y';
constexpr int kDeveloperProgress = 255;

CurrentTasks Draw(const TaskPool& pool, const TaskManager::Missions& catalogue) {
    CurrentTasks drawn;
    for (const auto& mission : catalogue) {
        if (mission->dailyTask != pool.daily) continue;
        // Resets every task of the pool, drawn or not, so none comes back later with old progress
        // or a collected flag.
        mission->ResetTask();
        drawn.taskNames.push_back(mission->taskName);
    }
    if (!pool.daily) {
        Save::SetInt(kStarPointsKey, 0);
        Save::SetInt(kOpenedStarChestsKey, 0);
    }
    Random().Shuffle(drawn.taskNames);
    // Without the minimum, a pool of 4 daily tasks would be resized to 6 and gain two empty names.
    drawn.taskNames.resize(std::min(Count(drawn.taskNames), pool.drawCount));
    drawn.DateTimeValue = DateTime::LocalNow();
    drawn.Store(pool.key);
    return drawn;
}

TaskManager::Missions CurrentMissions(const TaskPool& pool, TaskManager::Missions catalogue) {
    std::optional<CurrentTasks> list = CurrentTasks::Load(pool.key);
    // Counts whole days since the draw: a daily list is kept at 23 hours 59 minutes and replaced
    // at 24 hours.
    if (!list || (DateTime::LocalNow() - list->DateTimeValue).Days() >= pool.days) list = Draw(pool, catalogue);
    // Filters its own copy of the catalogue, which keeps the catalogue's order, and a saved name
    // that no longer exists there simply drops out.
    std::erase_if(catalogue,
                  [&](const auto& mission) { return std::ranges::count(list->taskNames, mission->taskName) == 0; });
    return catalogue;
}

}  // namespace

void TaskManager::OnStarted() {
    LoadTasks();

    GameManager& game = *GameManager::Instance();
    game.OnGameStart.Add(this, &TaskManager::ClearRunCounters);
    game.OnGameFail.Add(this, &TaskManager::UpdateTasks);
    game.OnGameSuccess.Add(this, &TaskManager::UpdateTasks);
}

void TaskManager::Update() {
    if (!Engine::IsDeveloper() || !Input::KeyPressed(kDeveloperKey)) return;
    using enum TaskType;
    for (TaskType type : {UPGRADEPLANE, FIREBULLET, DESTROYBALL, DESTROYBALLWITHROCKET, EARN})
        TaskProgress(type, kDeveloperProgress);
}

TaskManager::Missions TaskManager::GetDailyTasks() {
    return CurrentMissions(kDailyPool, allTasks);
}

TaskManager::Missions TaskManager::GetWeeklyTasks() {
    return CurrentMissions(kWeeklyPool, allTasks);
}

void TaskManager::LoadTasks() {
    activeTasks = GetDailyTasks();
    std::ranges::copy(GetWeeklyTasks(), std::back_inserter(activeTasks));
    ExclamationControl();
    // Listeners must not call LoadTasks from this signal, or the two would call each other without
    // end.
    OnTaskUpdate();
}

void TaskManager::ExclamationControl() {
    SetShown(taskExclamation, std::ranges::any_of(activeTasks, &Mission::IsWaitingToBeCollected));
}

void TaskManager::TaskProgress(TaskType taskType, int amount) {
    bool counted = false;
    for (const auto& mission : activeTasks) {
        if (mission->taskType != taskType) continue;
        mission->UpdateTask(amount);
        counted = true;
    }
    if (!counted) return;
    // Must wait until the loop is over, since it replaces the list being walked. It raises
    // OnTaskUpdate as well, so listeners have to cope with being told twice.
    LoadTasks();
    OnTaskUpdate();
}

void TaskManager::ClearRunCounters() {
    // Cleared at the start of a run and not when it is reported, so the last run's counts stay
    // readable in between.
    destroyedBallCount = destroyedSmallBallCount = destroyedSpecialBallCount = 0;
    splitBallCount = destroyedWithRocket = frozenBallCount = 0;
}

void TaskManager::UpdateTasks() {
    TaskProgress(TaskType::DESTROYBALL, destroyedBallCount);
    TaskProgress(TaskType::DESTROYSMALLBALL, destroyedSmallBallCount);
    TaskProgress(TaskType::DESTROYSPECIALBALL, destroyedSpecialBallCount);
    TaskProgress(TaskType::SPLITBALL, splitBallCount);
    TaskProgress(TaskType::DESTROYBALLWITHROCKET, destroyedWithRocket);
    TaskProgress(TaskType::FROZENBALL, frozenBallCount);
}
