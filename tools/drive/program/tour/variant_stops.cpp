// The snake, wall and bridge levels, and the hand-made enemies of the campaign.
#include "drive/program/tour/tour.h"

namespace {

using namespace Tour;

constexpr const char* kRunDisplay = "PauseButton";

Stop InSight(std::string name, std::string object, int levelIndex, float wait) {
    return {.name = std::move(name),
            .shows = kRunDisplay,
            .save = {{"LevelIndex", levelIndex}},
            .steps = {StartLevel, PlayUntilInSight(std::move(object))},
            .wait = wait};
}

const Area kVariants({
    InSight("run_snake", "SnakeHead", 5, 4),
    {.name = "run_wall",
     .shows = "WallProgress",
     .save = {{"LevelIndex", 8}},
     .steps = {StartLevel, PlayUntilShown("WallProgress")},
     .wait = 5},
    InSight("run_bridge", "BridgeSparks", 9, 6),
    InSight("run_triangle", "Triangle", 1, 0.3f),
    InSight("run_egg", "Egg", 2, 0.5f),
    InSight("run_squid", "Squid", 4, 1.2f),
    InSight("run_vertical", "VerticalEnemy", 6, 0.3f),
});

}  // namespace
