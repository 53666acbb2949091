/*
 * Tests the task lists and their progress mostly below the screen, by calling TaskManager and the
 * missions directly. Lists come from the save or are drawn from their pools, LoadTasks replaces
 * those whose time is up, and progress arrives through TaskProgress or at the end of a run. The
 * game clock, its zone and the device offset are moved to show which time the lists follow.
 */
#include "core/economy/item.h"
#include "core/localization/localization.h"
#include "core/run/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/input/input.h"
#include "liveops/tasks/current_tasks.h"
#include "liveops/tasks/task_manager.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "shell/menu_test.h"

namespace {

class TaskTest : public MenuTest {
protected:
    static TaskManager& Tasks() { return *TaskManager::Instance(); }

    static Mission& Task(std::string_view name) {
        for (const auto& mission : Tasks().allTasks) {
            if (mission->taskName == name) return *mission;
        }
        throw std::out_of_range("No such task");
    }

    void SetDailyTasks(std::vector<std::string> names) {
        CurrentTasks{std::move(names), DateTime::LocalNow()}.Store("CurrentDailyTasks");
    }

    // LoadTasks is what notices that a list has run out, so it follows each move of the clock.
    // Pass(0) only looks again, for use after the device offset has changed.
    void Pass(double hours) {
        game.clock.Advance(TimeSpan::FromHours(hours));
        Tasks().LoadTasks();
    }
};

TEST_F(TaskTest, DamagedListsAreDrawnAgainFromTheirOwnPools) {
    game.Set("CurrentDailyTasks", "{\"taskNames\":[");
    // The weekly names are readable but the date is not, and without a date the list cannot be
    // kept.
    game.Set("CurrentWeeklyTasks", R"({"taskNames":["WeeklyBalls"],"dateTimeString":"soon"})");
    OpenMenu();

    ASSERT_EQ(Count(Tasks().activeTasks), 11);
    // Six daily tasks come first and five weekly ones after them, so a task drawn from the wrong
    // pool shows up here.
    for (int index = 0; index < 11; ++index) EXPECT_EQ(Tasks().activeTasks[index]->dailyTask, index < 6);

    std::set<std::string> names;
    for (const auto& mission : Tasks().allTasks) {
        // Names must be unique, as missions are looked up by name and the first match wins.
        EXPECT_TRUE(names.insert(mission->taskName).second);
        const std::string text = Localization::GetTranslation(mission->TextKey());
        // The translated text has to contain the target number, unless the target is 1, which a
        // text may leave unsaid.
        EXPECT_TRUE(mission->targetAmount == 1 || text.find(std::to_string(mission->targetAmount)) != std::string::npos)
            << text;
    }
}

TEST_F(TaskTest, ListsLastFromTheirDrawOnTheDevicesClock) {
    game.clock.SetZone(11 * 60);  // an hour before midnight
    OpenMenu();
    Task("DailyBalls").UpdateTask(5);
    Task("WeeklyBalls").UpdateTask(5);
    game.Set("StarReward", 40);
    game.Set("StarRewardIndex", 1);

    // With the device 30 days behind, the lists seem to be drawn in the future. They must survive
    // that look and keep their draw time, which the next steps measure from.
    game.clock.SetDeviceOffset(TimeSpan::FromDays(-30));
    Pass(0);
    game.clock.SetDeviceOffset({});
    // Midnight passes within these 23.9 hours and the daily list stays, since it lasts 24 hours
    // from its draw and not until the date changes. Another 0.2 makes 24.1 and ends it.
    Pass(23.9);
    EXPECT_EQ(Task("DailyBalls").GetTaskValue(), 5);
    Pass(0.2);
    EXPECT_EQ(Task("DailyBalls").GetTaskValue(), 0);

    game.Restart();
    // 24.1 + 143.8 = 167.9 hours, just short of the 168 of a week. The device offset of 0.2 then
    // takes it to 168.1 without any real time passing, and the stars are reset along with the
    // weekly list.
    Pass(143.8);
    EXPECT_EQ(Task("WeeklyBalls").GetTaskValue(), 5);
    EXPECT_EQ(Save::GetInt("StarReward"), 40);
    game.clock.SetDeviceOffset(TimeSpan::FromHours(0.2));
    Pass(0);
    EXPECT_EQ(Task("WeeklyBalls").GetTaskValue(), 0);
    EXPECT_EQ(Save::GetInt("StarReward"), 0);
    EXPECT_EQ(Save::GetInt("StarRewardIndex"), 0);
}

TEST_F(TaskTest, ACompletedTaskIsMarkedUntilItIsCollectedAndPaysInItsOwnKind) {
    // No mission is called "Withdrawn"; a stored name that no longer matches has to be passed
    // over.
    SetDailyTasks({"DailyBalls", "Withdrawn"});
    OpenMenu();
    SceneObject& mark = SceneObject::Create("Mark");
    Tasks().taskExclamation = mark;
    Mission& balls = Task("DailyBalls");

    Tasks().TaskProgress(TaskType::DESTROYBALL, balls.targetAmount - 1);
    Tasks().TaskProgress(TaskType::SPLITBALL, 1);
    EXPECT_FALSE(mark.ActiveSelf());
    // DailySplits is not in the current list, so its progress does not count.
    EXPECT_EQ(Task("DailySplits").GetTaskValue(), 0);
    // Nine more when one is missing: the value stops at the target.
    Tasks().TaskProgress(TaskType::DESTROYBALL, 9);
    EXPECT_TRUE(mark.ActiveSelf());
    EXPECT_EQ(balls.GetTaskValue(), balls.targetAmount);

    const Item coins(ItemType::Coin), gems(ItemType::Gem);
    const float coinsBefore = coins.Amount(), gemsBefore = gems.Amount();
    for (const char* name : {"DailyBalls", "DailySplits", "WeeklyBalls"}) Task(name).CollectTask();
    Tasks().ExclamationControl();
    EXPECT_FALSE(mark.ActiveSelf());
    // The coin reward follows the average upgrade cost, so it is computed here and not written as
    // a fixed number.
    EXPECT_EQ(coins.Amount() - coinsBefore, Round(PlaneUpgradeControllerABV::Instance()->GetAvgCost() + 50));
    EXPECT_EQ(gems.Amount() - gemsBefore, 10);
    EXPECT_EQ(Save::GetInt("StarReward"), 20);
}

TEST_F(TaskTest, ARunCountsTowardsTheTasksWhenItEnds) {
    SetDailyTasks({"DailyVisit", "DailyChapters", "DailyBalls", "DailySplits", "DailyFire", "DailySurvive"});
    OpenMenu();
    EXPECT_TRUE(Task("DailyVisit").IsTaskCompleted());

    UIManager::Instance()->PressedPlayButton();
    game.Step(1);
    game.Touch({0.5f, 0.2f});
    // At least one ball must be destroyed first, or the zero expected for DailyBalls below would
    // prove nothing.
    game.StepUntil([] { return Tasks().destroyedBallCount > 0; }, 60);
    // The chapter counts as soon as the run starts, while the balls wait in the run's own counter
    // until Success ends it.
    EXPECT_EQ(Task("DailyChapters").GetTaskValue(), 1);
    EXPECT_EQ(Task("DailyBalls").GetTaskValue(), 0);

    GameManager::Instance()->Success();
    for (const char* name : {"DailyBalls", "DailySplits", "DailyFire", "DailySurvive"})
        EXPECT_GT(Task(name).GetTaskValue(), 0) << name;
}

TEST_F(TaskTest, TheCheatKeyIsForDevelopersOnly) {
    SetDailyTasks({"DailyFire"});
    for (const bool developer : {false, true}) {
        // The same key is pressed in two launches; the flag is set before the menu opens, and the
        // player's launch comes first, so the task is still at 0.
        game.developer = developer;
        OpenMenu();
        Input::FeedKey('y');
        game.StepFrames(2);
        EXPECT_EQ(Task("DailyFire").GetTaskValue(), developer ? 255 : 0);
        game.Quit();
    }
}

}  // namespace
