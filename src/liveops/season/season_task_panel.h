#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/time/date_time.h"
#include "liveops/season/season_task_manager.h"

class Button;
class Slider;
class Text;

// One row of the season tasks: title, progress, XP and a coin bonus, and the claim.
class SeasonTaskFrame : public Component {
public:
    Ref<Text> titleText;
    Ref<Slider> progressFillImage;
    Ref<Text> progressText;
    Ref<Text> xpRewardText;
    Ref<Button> claimButton;
    Ref<SceneObject> claimButtonParent;
    Ref<SceneObject> claimedIndicator;
    Ref<Text> coinText;
    Ref<SceneObject> coinParent;

    const std::shared_ptr<SeasonPass::Tasks::SeasonTaskInstance>& TaskInstance() const { return taskInstance; }
    float CoinReward() const { return coinReward; }

    void Initialize(std::shared_ptr<SeasonPass::Tasks::SeasonTaskInstance> instance);
    void UpdateUI();
    void OnClaimClicked();

private:
    float coinReward = 0;
    std::shared_ptr<SeasonPass::Tasks::SeasonTaskInstance> taskInstance;
};

// The mission tab of the pass screen: the Season list, then the Daily list, their countdowns and a dot.
class SeasonTaskPanelController : public Component {
public:
    Ref<SceneObject> taskListContent;
    Template seasonTaskFramePrefab;
    Template dailyTaskFramePrefab;
    Ref<SceneObject> seasonHeaderObject;
    Ref<SceneObject> dailyHeaderObject;
    Ref<Text> dailyTimerText;
    Ref<Text> seasonTimerText;
    Ref<SceneObject> notificationDot;
    Ref<SceneObject> emptyHint;     // while there is no task, as without premium
    Ref<SceneObject> startingHint;  // premium bought in this scene: the tasks begin at the next load
    float timerUpdateInterval = 1;

    static Ref<SeasonTaskPanelController> Existing();
    const std::vector<Ref<SeasonTaskFrame>>& Frames() const { return spawnedFrames; }

    void RefreshTaskList();

private:
    using Instance = std::shared_ptr<SeasonPass::Tasks::SeasonTaskInstance>;

    void OnStarted() override;
    void Update() override;
    void OnDestroyed() override;

    void SpawnRows(const SeasonPass::Tasks::SeasonTaskManager::Instances& tasks, const Template& first,
                   const Template& fallback);
    void UpdateRow(const Instance& instance);
    void OnTaskChanged(const Instance& instance);
    void OnTasksRefreshed(SeasonPass::Tasks::SeasonTaskType type);
    void UpdateNotificationDot();
    void UpdateTimers();

    std::vector<Ref<SeasonTaskFrame>> spawnedFrames;
    Ref<SeasonPass::Tasks::SeasonTaskManager> taskManager;
    float timerUpdateTimer = 0;
};

// "1d 5h", "2h 0m" or "59m 59s".
std::string FormatTaskCountdown(TimeSpan left);
