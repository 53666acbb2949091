// The level road, and the pages that end a run.
#include "drive/program/tour/tour.h"

namespace {

using namespace Tour;

// Steps run in order, so taps on WatchAd and Decline come after LoseHearts, which takes the
// plane's health to zero. `wait` is stepped after the last of them and before `shows` is looked
// up: revive_countdown is checked 0.3 seconds after its tap on WatchAd, results_won 6 seconds
// after WinRun.
const Area kRewards({
    {.name = "road_later", .shows = "PlayButton", .save = {{"LevelIndex", 7}}},
    {.name = "road_stages", .shows = "StagePopUp", .save = {{"LevelIndex", 3}}, .steps = {"LevelBlockButton"}},
    {.name = "road_cards", .shows = "CardPanel", .save = {{"LevelIndex", 7}}, .steps = {"LevelBlockButton", "Cards"}},
    {.name = "revive", .shows = "RevivePanel", .steps = {StartLevel, LoseHearts}, .wait = 3},
    {.name = "revive_with_gems",
     .shows = "PayGems",
     .save = {{"Gem_Amount", 500.0f}},
     .steps = {StartLevel, LoseHearts},
     .wait = 3},
    {.name = "revive_countdown",
     .shows = "RevivePanel/Countdown",
     .steps = {StartLevel, LoseHearts, "WatchAd"},
     .wait = 0.3f},
    {.name = "results_lost", .shows = "LosePage", .steps = {StartLevel, LoseHearts, "Decline"}, .wait = 3},
    {.name = "results_won", .shows = "WinPage", .steps = {StartLevel, WinRun}, .wait = 6},
});

}  // namespace
