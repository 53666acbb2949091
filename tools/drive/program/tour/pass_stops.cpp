// The session pass: its track for a player without premium and for a holder, and the season tasks.
#include "drive/program/tour/tour.h"

namespace {

using namespace Tour;

// A holder well into the season, with a level that opens every kind of task.
const std::vector<std::pair<std::string, Save::Value>> kHolder{
    {"LevelIndex", 40},         {"SessionPass_IsPremium", 1},        {"SessionPass_XP", 1450},
    {"Drone_0_IsPurchased", 1}, {"DroneUnlockConditionMigrated", 1}, {"SessionPass_ClaimedFree", "{\"levels\":[0,1]}"},
};

const Area kPass({
    {.name = "pass_offer", .shows = "SessionPassPanel/Window", .save = {{"LevelIndex", 8}}, .steps = {"PassButton"}},
    {.name = "pass_track", .shows = "SessionPassPanel/Window", .save = kHolder, .steps = {"PassButton"}},
    {.name = "pass_tasks", .shows = "Missions", .save = kHolder, .steps = {"PassButton", "TasksTab"}},
    {.name = "pass_tasks_locked",
     .shows = "Missions",
     .save = {{"LevelIndex", 8}},
     .steps = {"PassButton", "TasksTab"}},
});

}  // namespace
