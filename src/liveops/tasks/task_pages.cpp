/*
 * Fills the daily and weekly pages with task frames, pays a task when it is collected and sends
 * icons flying to the coin counter. A page refreshes the tasks when it is enabled and refills its
 * frames on each OnTaskUpdate. Collecting ends in LoadTasks, whose signal brings the page back to
 * InitFrames, so a frame can be given another task at that moment. Progress and countdowns are
 * read from the save.
 */
#include "liveops/tasks/task_pages.h"

#include <algorithm>

#include "core/localization/localization.h"
#include "core/numbers/format_number.h"
#include "core/ui/ui_manager.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "liveops/tasks/current_tasks.h"
#include "liveops/tasks/task_manager.h"

namespace {

constexpr int kLeastIcons = 8;
constexpr int kMostIcons = 11;
constexpr float kSpread = 0.5f;

std::string CountdownText(TimeSpan left, bool daily) {
    // Leaves out the days, which suits a list that lasts one day; a weekly rest of 1 day, 2 hours,
    // 3 minutes and 4 seconds reads "01:02:03:04".
    if (daily) return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
    return fmt::format("{:02}:{:02}:{:02}:{:02}", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace

void TaskFrame::InitFrame(std::shared_ptr<Mission> task) {
    // Frames are reused for other tasks, so the buttons first go back to the unfinished state.
    SetShown(collectedButton, false);
    SetShown(collectButton, false);
    SetShown(defaultButton, true);
    myTask = std::move(task);
    myTaskType = myTask->taskType;

    taskDescription->text = Localization::GetTranslation(myTask->TextKey());
    const int value = myTask->GetTaskValue();
    // The range goes in before the value, so the value is not set against the previous task's
    // maximum.
    taskSlider->maxValue = static_cast<float>(myTask->targetAmount);
    taskSlider->SetValue(static_cast<float>(value));
    sliderText->text = fmt::format("{} / {}", value, myTask->targetAmount);

    const Zolvane::Reward& reward = myTask->taskReward;
    rewardImage->sprite = reward.rewardSprite;
    rewardImage->color = reward.spriteColor;
    rewardImage->material.tint = reward.spriteColor;
    rewardImage->material.glowColor = reward.spriteColor;
    rewardFrameImage->color = reward.spriteColor;
    rewardAmountText->text = "x" + FormatNumber::FormatLargeNumber(myTask->RewardAmount());

    background->color = backgroundColor;
    // Asked before completion, because a collected task is still a completed one and would
    // otherwise offer its button again.
    if (myTask->IsTaskCollected()) {
        SetShown(collectedButton, true);
        SetShown(collectButton, false);
        SetShown(defaultButton, false);
    } else if (myTask->IsTaskCompleted()) {
        background->color = completedColor;
        SetShown(collectButton, true);
        SetShown(defaultButton, false);
    }
}

void TaskFrame::CollectTask() {
    // The button shows only for a task that is done and waiting, but a second tap in the same frame must not pay twice.
    if (!myTask || !myTask->IsWaitingToBeCollected()) return;
    myTask->CollectTask();
    // Comes before LoadTasks, which can rebind myTask, and with it the sprite and colour needed
    // here.
    if (myTask->dailyTask) SpawnCurrencyImages(myTask->taskReward.rewardSprite, myTask->taskReward.spriteColor);
    TaskManager::Instance()->LoadTasks();
}

void TaskFrame::SpawnCurrencyImages(const Sprite& rewardSprite, Color spriteColor) {
    TaskManager& manager = *TaskManager::Instance();
    if (!manager.taskCurrencyImage) return;
    const int count = VisualRandom().Int(kLeastIcons, kMostIcons + 1);
    for (int index = 0; index < count; ++index) {
        SceneObject& icon =
            Instantiate(manager.taskCurrencyImage, collectButton->Object().Position(), {}, manager.parentCanvas);
        if (const Ref<Image> image = icon.Get<Image>()) {
            image->sprite = rewardSprite;
            image->color = spriteColor;
        }
    }
}

void TaskPageBase::OnEnabled() {
    // Subscribing only after this call keeps its signal from filling the frames an extra time.
    TaskManager::Instance()->LoadTasks();
    InitFrames();
    TaskManager::Instance()->OnTaskUpdate.Add(this, &TaskPageBase::InitFrames);
}

void TaskPageBase::OnDisabled() {
    if (const auto manager = Scenes::Find<TaskManager>()) manager->OnTaskUpdate.RemoveAll(this);
}

void TaskPageBase::InitFrames() {
    TaskManager& manager = *TaskManager::Instance();
    TaskManager::Missions tasks = IsDaily() ? manager.GetDailyTasks() : manager.GetWeeklyTasks();
    // Collected tasks sink to the bottom, and the rest go by raw count, not by share: 40 of 100
    // stands before 5 of 5. Equal tasks keep the catalogue's order.
    std::ranges::stable_sort(tasks, [](const auto& a, const auto& b) {
        if (a->IsTaskCollected() != b->IsTaskCollected()) return !a->IsTaskCollected();
        return a->GetTaskValue() > b->GetTaskValue();
    });
    // A small catalogue leaves frames over; they stay out of sight.
    for (int index = 0; index < Count(taskFrames); ++index) {
        const bool used = index < Count(tasks);
        SetShown(taskFrames[index], used);
        if (used) taskFrames[index]->InitFrame(tasks[index]);
    }
}

void TaskPageBase::Update() {
    const char* key = IsDaily() ? CurrentTasks::kDailyKey : CurrentTasks::kWeeklyKey;
    const std::optional<CurrentTasks> list = CurrentTasks::Load(key);
    if (!list || !timerText) return;
    // The 1 and 7 days must match the pools in the task manager, or the countdown and the actual
    // redraw drift apart.
    const TimeSpan left = list->DateTimeValue.AddDays(IsDaily() ? 1 : 7) - DateTime::LocalNow();
    // Once time is up the last text stays; this method draws no new list, which waits for the next
    // call that asks for the tasks.
    if (left.TotalSeconds() > 0) timerText->text = CountdownText(left, IsDaily());
}

void TaskCurrency::OnStarted() {
    Object().SetLocalScale(0.2f);
    Tweens::Scale(Object(), 1, 0.1f);
    // Each icon picks its own spot up to 0.5 away on both axes, so the icons burst apart before
    // they fly off.
    Vec3 spot =
        Object().Position() + Vec3(VisualRandom().Range(-kSpread, kSpread), VisualRandom().Range(-kSpread, kSpread), 0);
    spot.z = 0;
    Tweens::Move(Object(), spot, 0.3f).SetEase(Ease::OutBack).OnComplete(this, [this] { MoveToUi(); });
}

void TaskCurrency::MoveToUi() {
    const Ref<UiRect> counter = UIManager::Instance()->coinImage;
    // Without a counter to fly to, the icon is removed at once instead of staying on the canvas.
    if (!counter) return Object().Destroy();
    const Vec3 target = counter->Object().Position();
    // The random wait spreads out the arrivals. The target is fixed before it, so a counter that
    // moves meanwhile is not followed.
    After(VisualRandom().Range(0.2f, 0.4f), [this, target] {
        Tweens::Move(Object(), target, 1).SetEase(Ease::InBack).OnComplete(this, [this] { Object().Destroy(); });
    });
}

void TaskPanel::ShowPage(bool daily) {
    // Both pages and both tab marks are set on each call, so exactly one side shows whatever was
    // visible before.
    SetShown(dailyPage, daily);
    SetShown(weeklyPage, !daily);
    SetShown(dailySelected, daily);
    SetShown(weeklySelected, !daily);
}
