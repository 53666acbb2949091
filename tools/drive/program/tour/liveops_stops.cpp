// The tasks and their star chests, the league, and the daily features.
#include "drive/program/tour/tour.h"

namespace {

using namespace Tour;

// After the week's first draw, which starts the track at 0.
void EarnStars(Driver& game) {
    game.Set("StarReward", 50);
}

const Area kLiveOps({
    {.name = "tasks_daily", .shows = "TaskPanel/Window/Body/DailyPage", .steps = {"TaskButton"}},
    {.name = "tasks_weekly",
     .shows = "TaskPanel/Window/Body/WeeklyPage",
     .steps = {EarnStars, "TaskButton", "WeeklyTab"}},
    {.name = "star_chest",
     .shows = "ChestRewardPanel/Window",
     .save = {{"LevelIndex", 6}},
     .steps = {EarnStars, "TaskButton", "WeeklyTab", "StarTrack/Chest1"}},
    {.name = "star_chest_opened",
     .shows = "ChestRewardPanel/Window/Body/Rewards",
     .save = {{"LevelIndex", 6}},
     .steps = {EarnStars, "TaskButton", "WeeklyTab", "StarTrack/Chest1", "ClaimChest"}},
});

}  // namespace
