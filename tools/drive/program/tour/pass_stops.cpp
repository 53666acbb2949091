// The session pass: its track for a player without premium and for a holder, and the season tasks.
#include "drive/program/tour/tour.h"
#include "engine/storage/json.h"

namespace {

using namespace Tour;

// A holder well into the season, with a level that opens every kind of task.
const std::vector<std::pair<std::string, Save::Value>> kHolder{
    {"LevelIndex", 40},         {"SessionPass_IsPremium", 1},        {"SessionPass_XP", 1450},
    {"Drone_0_IsPurchased", 1}, {"DroneUnlockConditionMigrated", 1}, {"SessionPass_ClaimedFree", "{\"levels\":[0,1]}"},
};

// The week's board with a Season task to claim, a Daily one claimed and one under way.
void TasksUnderWay(Driver& game) {
    auto task = [](const char* id, int target, int current, bool claimed) {
        return Json::Object({{"TaskId", id},
                             {"TargetAmount", target},
                             {"CurrentAmount", current},
                             {"IsClaimed", claimed},
                             {"HasCompletedEventFired", current >= target},
                             {"RuntimeParameters", Json::Array()}});
    };
    const Json record = Json::Object({
        {"DailyResetTimeBinary", game.clock.TrueUtc().AddHours(20).ToBinaryText()},
        {"SeasonResetTimeBinary", game.clock.TrueUtc().AddDays(5).ToBinaryText()},
        {"DailyTasks", Json::Array({task("daily_Levels", 5, 5, true), task("daily_Bosses", 15, 9, false)})},
        {"SeasonTasks", Json::Array({task("season_Gems", 500, 500, false), task("season_Balls", 30000, 12400, false)})},
    });
    game.Set("SeasonTaskManager_SaveData", record.Dump());
}

const Area kPass({
    {.name = "pass_offer", .shows = "SessionPassPanel/Window", .save = {{"LevelIndex", 8}}, .steps = {"PassButton"}},
    {.name = "pass_track", .shows = "SessionPassPanel/Window", .save = kHolder, .steps = {"PassButton"}},
    {.name = "pass_tasks", .shows = "Missions", .save = kHolder, .steps = {"PassButton", "TasksTab"}},
    {.name = "pass_tasks_claim",
     .shows = "Missions",
     .save = kHolder,
     .prepare = TasksUnderWay,
     .steps = {"PassButton", "TasksTab"}},
    {.name = "pass_tasks_locked",
     .shows = "Missions",
     .save = {{"LevelIndex", 8}},
     .steps = {"PassButton", "TasksTab"}},
});

}  // namespace
