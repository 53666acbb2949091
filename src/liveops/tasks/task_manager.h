#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/template.h"
#include "liveops/tasks/mission.h"

// Draws the day's and the week's tasks, and counts what the player does towards them.
class TaskManager : public Singleton<TaskManager> {
public:
    using Missions = std::vector<std::shared_ptr<Mission>>;

    Missions allTasks;
    Ref<SceneObject> taskExclamation;  // shown while a task waits to be collected
    Template taskCurrencyImage;        // the icon that flies off a collected daily task
    Ref<SceneObject> parentCanvas;     // where those icons fly

    Missions activeTasks;  // the daily ones, then the weekly ones
    Signal<> OnTaskUpdate;

    // Counted during a run, and reported at its end.
    int destroyedBallCount = 0;
    int destroyedSmallBallCount = 0;
    int destroyedSpecialBallCount = 0;
    int splitBallCount = 0;
    int destroyedWithRocket = 0;
    int frozenBallCount = 0;

    void TaskProgress(TaskType taskType, int amount);
    void LoadTasks();  // draws again what has run out, and tells the listeners
    void ExclamationControl();

    // In the order of `allTasks`. A list that has run out is drawn again first.
    Missions GetDailyTasks();
    Missions GetWeeklyTasks();

private:
    void OnStarted() override;
    void Update() override;

    void ClearRunCounters();
    void UpdateTasks();
};
