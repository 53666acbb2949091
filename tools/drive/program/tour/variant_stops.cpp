// The snake, wall and bridge levels, and the hand-made enemies of the campaign.
#include "breakables/enemies/custom_enemy_spawner.h"
#include "breakables/spawning/brekable_spawner.h"
#include "drive/program/tour/tour.h"

namespace {

using namespace Tour;

constexpr const char* kRunDisplay = "PauseButton";
constexpr int kLevelWithEveryEnemy = 7;  // a level of balls, late enough for each kind

Stop InSight(std::string name, std::string object, int levelIndex, float wait) {
    return {.name = std::move(name),
            .shows = kRunDisplay,
            .save = {{"LevelIndex", levelIndex}},
            .steps = {StartLevel, PlayUntilInSight(std::move(object))},
            .wait = wait};
}

// The level sends only enemies of this kind, so that the first to come is one.
Step OnlyEnemiesOf(CustomEnemyType kind) {
    return [kind](Driver&) {
        CustomEnemySpawner& enemies = *BrekableSpawner::Instance()->Get<CustomEnemySpawner>();
        for (CustomEnemyType other :
             {CustomEnemyType::Triangle, CustomEnemyType::Squid, CustomEnemyType::Vertical, CustomEnemyType::Egg}) {
            if (other != kind) enemies.KindOf(other).prefab = {};
        }
    };
}

Stop Enemy(std::string name, CustomEnemyType kind, std::string object, float wait) {
    Stop stop = InSight(std::move(name), std::move(object), kLevelWithEveryEnemy, wait);
    stop.steps.insert(stop.steps.begin() + 1, OnlyEnemiesOf(kind));
    return stop;
}

const Area kVariants({
    InSight("run_snake", "SnakeHead", 5, 4),
    {.name = "run_wall",
     .shows = "WallProgress",
     .save = {{"LevelIndex", 8}},
     .steps = {StartLevel, PlayUntilShown("WallProgress")},
     .wait = 5},
    InSight("run_bridge", "BridgeSparks", 9, 6),
    Enemy("run_triangle", CustomEnemyType::Triangle, "Triangle", 0.3f),
    Enemy("run_egg", CustomEnemyType::Egg, "Egg", 0.5f),
    Enemy("run_squid", CustomEnemyType::Squid, "Squid", 1.2f),
    Enemy("run_vertical", CustomEnemyType::Vertical, "VerticalEnemy", 0.3f),
});

}  // namespace
