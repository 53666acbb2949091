/*
 * Shows the task lists as rows with progress, rewards and a claim button, along with two
 * countdowns and a notification dot. The panel subscribes to the board's signals on start:
 * progress redraws one row, completion or a claim also updates the dot, and a renewal rebuilds the
 * rows if the panel is visible. A click on a row goes to the board's ClaimTask, and coins are
 * added when that succeeds. Rows hold the board's own instances, so redrawing one reads the
 * current state without a copy to keep in step.
 */
#include "liveops/season/season_task_panel.h"

#include <limits>

#include "core/economy/economy_manager.h"
#include "core/numbers/format_number.h"
#include "engine/math/numbers.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "liveops/pass/session_pass_controller.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

using namespace SeasonPass::Tasks;

// Shows the two largest units that fit and drops the rest: 26 hours 5 minutes gives "1d 2h", 90
// minutes gives "1h 30m", and an empty span gives "0m 0s".
std::string FormatTaskCountdown(TimeSpan left) {
    if (left.TotalDays() >= 1) return fmt::format("{}d {}h", static_cast<int>(left.TotalDays()), left.Hours());
    if (left.TotalHours() >= 1) return fmt::format("{}h {}m", static_cast<int>(left.TotalHours()), left.Minutes());
    return fmt::format("{}m {}s", left.Minutes(), left.Seconds());
}

void SeasonTaskFrame::Initialize(std::shared_ptr<SeasonTaskInstance> instance) {
    taskInstance = std::move(instance);
    // A row without a task or its asset hides itself, as the title below is read from the asset.
    if (!taskInstance || !taskInstance->TaskSO) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    titleText->text = taskInstance->TaskSO->GetFormattedTitle(*taskInstance);
    xpRewardText->text = std::to_string(taskInstance->XPReward());
    // Removing this row's handler first keeps one click from claiming twice when Initialize runs
    // again on the same row.
    claimButton->OnClick.RemoveAll(this);
    claimButton->OnClick.Add(this, &SeasonTaskFrame::OnClaimClicked);
    // The reward is fixed here and reused on claim, so the player gets the amount shown even if
    // the average cost changes meanwhile.
    coinReward = PlaneUpgradeControllerABV::Instance()->GetAvgCost();
    coinText->text = FormatNumber::FormatLargeNumber(coinReward);
    UpdateUI();
}

void SeasonTaskFrame::UpdateUI() {
    if (!taskInstance) return;
    progressFillImage->SetValue(taskInstance->Progress());
    progressText->text = fmt::format("{}/{}", taskInstance->CurrentAmount, taskInstance->TargetAmount);
    // The same test that GetClaimableTaskCount uses, so the dot and the claim buttons agree.
    const bool claimable = taskInstance->IsCompleted() && !taskInstance->IsClaimed;
    // Without a separate parent object, the button's own object is shown or hidden.
    SetShown(claimButtonParent ? claimButtonParent : Ref<SceneObject>(claimButton->Object()), claimable);
    SetShown(claimedIndicator, taskInstance->IsClaimed);
    SetShown(coinParent, !taskInstance->IsClaimed);
    claimButton->interactable = claimable;
}

// The XP, the coins and the claimed flag are stored in the same frame.
void SeasonTaskFrame::OnClaimClicked() {
    if (!taskInstance) return;
    auto board = SeasonTaskManager::Existing();
    // Coins depend on ClaimTask returning true. It refuses a task that is already claimed, so a
    // repeated click pays nothing.
    if (board && board->ClaimTask(taskInstance)) {
        EconomyManager& economy = *EconomyManager::Instance();
        economy.GetItem(ItemType::Coin).Change(coinReward, true);
        const float reported = std::clamp(coinReward, 0.0f, static_cast<float>(std::numeric_limits<int>::max()));
        // The event takes whole coins, while the balance changes by the unrounded amount: a reward
        // of 1250.7 is reported as 1250.
        economy.EarnCoinEvent(FloorToInt(reported), TransactionPlacement::season_pass);
    }
    UpdateUI();
}

// Includes inactive objects, so the panel can be found while it is closed.
Ref<SeasonTaskPanelController> SeasonTaskPanelController::Existing() {
    return Scenes::Find<SeasonTaskPanelController>(Include::Inactive);
}

void SeasonTaskPanelController::OnStarted() {
    taskManager = SeasonTaskManager::Existing();
    if (taskManager) {
        taskManager->OnTaskProgressUpdated.Add(this, &SeasonTaskPanelController::UpdateRow);
        taskManager->OnTaskCompleted.Add(this, &SeasonTaskPanelController::OnTaskChanged);
        taskManager->OnTaskClaimed.Add(this, &SeasonTaskPanelController::OnTaskChanged);
        taskManager->OnTasksRefreshed.Add(this, &SeasonTaskPanelController::OnTasksRefreshed);
    }
    UpdateNotificationDot();
}

// Takes off just this panel's handlers, so the board cannot call a destroyed panel and other
// listeners stay connected.
void SeasonTaskPanelController::OnDestroyed() {
    if (!taskManager) return;
    taskManager->OnTaskProgressUpdated.RemoveAll(this);
    taskManager->OnTaskCompleted.RemoveAll(this);
    taskManager->OnTaskClaimed.RemoveAll(this);
    taskManager->OnTasksRefreshed.RemoveAll(this);
}

// Counts down by frame time and rewrites the timer texts once per interval instead of every frame.
void SeasonTaskPanelController::Update() {
    timerUpdateTimer -= Time::Delta();
    if (timerUpdateTimer > 0) return;
    UpdateTimers();
    timerUpdateTimer = timerUpdateInterval;
}

void SeasonTaskPanelController::UpdateTimers() {
    auto board = taskManager ? taskManager : SeasonTaskManager::Existing();
    if (!board) {
        // Without the board both lists are empty and nothing runs out.
        for (const Ref<Text>& timer : {dailyTimerText, seasonTimerText}) timer->text = FormatTaskCountdown({});
        return;
    }
    dailyTimerText->text = FormatTaskCountdown(board->DailyTimeRemaining());
    seasonTimerText->text = FormatTaskCountdown(board->SeasonTimeRemaining());
}

void SeasonTaskPanelController::RefreshTaskList() {
    auto board = taskManager ? taskManager : SeasonTaskManager::Existing();
    // Both hints need an empty list: without premium emptyHint is shown, with premium
    // startingHint. They are set before the early return, so they are also right when there is no
    // board.
    const bool empty = !board || board->AllActiveTasks().empty();
    const bool premium = SessionPassController::IsPremium();
    SetShown(emptyHint, empty && !premium);
    SetShown(startingHint, empty && premium);
    if (!board) return;
    for (const auto& frame : spawnedFrames) {
        if (frame) frame->Object().Destroy();
    }
    spawnedFrames.clear();
    // Each header is moved to the end just before its rows are added, which gives the order season
    // header, season rows, daily header, daily rows. Moving both headers first would put all the
    // rows below them.
    seasonHeaderObject->SetSiblingIndex(taskListContent->ChildCount());
    SpawnRows(board->ActiveSeasonTasks(), seasonTaskFramePrefab, dailyTaskFramePrefab);
    dailyHeaderObject->SetSiblingIndex(taskListContent->ChildCount());
    SpawnRows(board->ActiveDailyTasks(), dailyTaskFramePrefab, seasonTaskFramePrefab);
    UpdateTimers();
}

void SeasonTaskPanelController::SpawnRows(const SeasonTaskManager::Instances& tasks, const Template& first,
                                          const Template& fallback) {
    // Either template can stand in for the other; with neither set, no rows are made.
    const Template& recipe = first ? first : fallback;
    if (!recipe) return;
    for (const auto& task : tasks) {
        auto& frame = *Instantiate(recipe, taskListContent).Get<SeasonTaskFrame>();
        frame.Initialize(task);
        spawnedFrames.push_back(frame);
    }
}

void SeasonTaskPanelController::UpdateRow(const Instance& instance) {
    for (const auto& frame : spawnedFrames) {
        // Rows are matched by instance, not by TaskId. With no matching row, as before the list is
        // first built, nothing happens.
        if (frame && frame->TaskInstance() == instance) return frame->UpdateUI();
    }
}

// Completion and claims change the number of claimable tasks, so the dot is updated here; plain
// progress goes straight to UpdateRow.
void SeasonTaskPanelController::OnTaskChanged(const Instance& instance) {
    UpdateRow(instance);
    UpdateNotificationDot();
}

void SeasonTaskPanelController::OnTasksRefreshed(SeasonTaskType) {
    // A hidden panel skips the rebuild, but the dot is still updated.
    if (Object().ActiveInHierarchy()) RefreshTaskList();
    UpdateNotificationDot();
}

void SeasonTaskPanelController::UpdateNotificationDot() {
    auto board = taskManager ? taskManager : SeasonTaskManager::Existing();
    SetShown(notificationDot, board && board->GetClaimableTaskCount() > 0);
}
