#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "liveops/tasks/mission.h"

class Button;
class Image;
class Slider;
class Text;

// One task on a page: its text, its progress and the button that collects it.
class TaskFrame : public Component {
public:
    Ref<Text> taskDescription;
    Ref<Text> sliderText;
    Ref<Slider> taskSlider;
    Ref<Button> collectButton;
    Ref<SceneObject> defaultButton;    // still in progress
    Ref<SceneObject> collectedButton;  // already collected
    Ref<Image> background;
    Ref<Image> rewardImage;
    Ref<Image> rewardFrameImage;
    Ref<Text> rewardAmountText;
    Color backgroundColor = kWhite;
    Color completedColor{0, 1, 0, 1};

    std::shared_ptr<Mission> myTask;
    TaskType myTaskType{};

    void InitFrame(std::shared_ptr<Mission> task);
    void CollectTask();
    void SpawnCurrencyImages(const Sprite& rewardSprite, Color spriteColor);
};

// A page of the task screen: the frames of one list and the time until it is drawn again.
class TaskPageBase : public Component {
public:
    std::vector<Ref<TaskFrame>> taskFrames;
    Ref<Text> timerText;

    virtual void InitFrames();

protected:
    virtual bool IsDaily() const = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;
};

class DailyTaskPage : public TaskPageBase {
    bool IsDaily() const override { return true; }
};

class WeeklyTaskPage : public TaskPageBase {
    bool IsDaily() const override { return false; }
};

// The icon that flies from a collected task to the coin counter. Decoration only: the reward is already paid.
class TaskCurrency : public Component {
public:
    void MoveToUi();

private:
    void OnStarted() override;
};

// The task screen's two pages, one shown at a time.
class TaskPanel : public Component {
public:
    Ref<SceneObject> dailyPage;
    Ref<SceneObject> weeklyPage;
    Ref<SceneObject> dailySelected;  // the lit frames of the tabs
    Ref<SceneObject> weeklySelected;

    void ShowDaily() { ShowPage(true); }
    void ShowWeekly() { ShowPage(false); }

private:
    void OnEnabled() override { ShowPage(true); }
    void ShowPage(bool daily);
};
