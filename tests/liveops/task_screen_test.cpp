/*
 * Plays the task screen through its buttons. Known Daily and Weekly lists are stored before the
 * menu opens, then tasks are collected and star chests opened by tapping, and the outcome is read
 * from the item amounts, the save and the scene. Restarts and kills check that nothing is paid
 * twice or lost halfway.
 */
#include "core/economy/item.h"
#include "engine/storage/save.h"
#include "liveops/tasks/current_tasks.h"
#include "liveops/tasks/star_track.h"
#include "liveops/tasks/task_manager.h"
#include "shell/menu_test.h"

namespace {

class TaskScreenTest : public MenuTest {
protected:
    // Looks in allTasks, so tasks outside the current lists are found too; an unknown name throws
    // and fails the test.
    static Mission& Task(std::string_view name) {
        for (const auto& mission : TaskManager::Instance()->allTasks) {
            if (mission->taskName == name) return *mission;
        }
        throw std::out_of_range("No such task");
    }

    // The lists are dated now and stored before OpenMenu, so the game takes them as current and
    // does not draw its own.
    void OpenTasks(std::vector<std::string> daily, std::vector<std::string> weekly) {
        CurrentTasks{std::move(daily), DateTime::LocalNow()}.Store(CurrentTasks::kDailyKey);
        CurrentTasks{std::move(weekly), DateTime::LocalNow()}.Store(CurrentTasks::kWeeklyKey);
        OpenMenu(5);
        game.Tap("TaskButton");
        game.Step(0.5f);
    }

    // Inactive objects are included because an opened chest is switched off, and leaving it out
    // would shift the index of the chests after it.
    static std::vector<Ref<StarChest>> Chests() { return Scenes::FindAll<StarChest>(Include::Inactive); }
    static bool IsReady(int chest) { return Chests().at(chest)->IsReady(); }
};

TEST_F(TaskScreenTest, ACollectedTaskPaysOnceAndSinksBelowTheOthers) {
    OpenTasks({"DailyBalls", "DailyVisit", "DailySplits"}, {"WeeklyBalls"});
    EXPECT_TRUE(Scenes::Find<TaskManager>()->taskExclamation->ActiveSelf());
    // DailyVisit is second in the stored list but stands in the first frame, as it is already
    // complete and can be collected.
    EXPECT_EQ(game.TextAt("DailyPage/Frames/Task1/Description"), "Report for duty");

    const Item gems(ItemType::Gem);
    const float before = gems.Amount();
    game.Tap("DailyPage/Frames/Task1/Collect");
    game.Step(0.2f);
    EXPECT_EQ(gems.Amount() - before, 5);
    EXPECT_TRUE(Task("DailyVisit").IsTaskCollected());
    EXPECT_FALSE(Scenes::Find<TaskManager>()->taskExclamation->ActiveSelf());
    EXPECT_NE(game.TextAt("DailyPage/Frames/Task1/Description"), "Report for duty");
    EXPECT_FALSE(game.CanTap("Collect"));

    game.Restart();
    // The amount is still 5 above the start, so the restart neither loses the reward nor pays it
    // again.
    EXPECT_EQ(gems.Amount() - before, 5);
    EXPECT_TRUE(Task("DailyVisit").IsTaskCollected());
}

TEST_F(TaskScreenTest, AStarChestIsKeptUntilItsPanelHasPaidIt) {
    game.Set(kStarPointsKey, 50);
    OpenTasks({"DailyBalls"}, {"WeeklyBalls"});
    game.Tap("WeeklyTab");
    game.Step(0.5f);
    EXPECT_TRUE(IsReady(0));
    // 50 stars are enough for the second chest, yet it waits until the first has been opened.
    EXPECT_FALSE(IsReady(1));

    game.Tap("StarTrack/Chest1");
    game.Step(0.5f);
    game.Kill();  // before the chest is opened
    game.Launch();
    CloseMenuOffers();
    game.Tap("TaskButton");
    game.Tap("WeeklyTab");
    game.Step(0.5f);
    // Tapping the chest on the track does not count it as opened, so after the kill it is ready
    // again.
    EXPECT_EQ(Save::GetInt(kOpenedStarChestsKey), 0);
    ASSERT_TRUE(IsReady(0));

    const Item coins(ItemType::Coin);
    const float before = coins.Amount();
    game.Tap("StarTrack/Chest1");
    game.Step(0.5f);
    for (int tap = 0; tap < 3; ++tap) game.Tap("ClaimChest");  // again and again while it shakes
    game.TapWhenReady("ChestRewardPanel/Window/Body/Close");
    game.Step(0.5f);
    // The repeated taps open one chest, not three: the count moves from 0 to 1.
    EXPECT_EQ(Save::GetInt(kOpenedStarChestsKey), 1);
    EXPECT_GT(coins.Amount(), before);
    EXPECT_FALSE(Chests().at(0)->Object().ActiveSelf());
    EXPECT_TRUE(IsReady(1));  // 50 stars reach the second chest too
}

TEST_F(TaskScreenTest, AWeeklyDrawLocksAChestThatWasReady) {
    game.Set(kStarPointsKey, 30);
    OpenTasks({"DailyBalls"}, {"WeeklyBalls"});
    game.Tap("WeeklyTab");
    game.Step(0.5f);
    ASSERT_TRUE(IsReady(0));

    game.clock.Advance(TimeSpan::FromDays(7.1));
    // The lists are loaded with the screen still open, so the chest on display has to lock itself
    // once the weekly draw, due after 7 days, sets the stars back to 0.
    TaskManager::Instance()->LoadTasks();
    EXPECT_EQ(Save::GetInt(kStarPointsKey), 0);
    EXPECT_FALSE(IsReady(0));
    EXPECT_FALSE(game.CanTap("StarTrack/Chest1"));
}

}  // namespace
