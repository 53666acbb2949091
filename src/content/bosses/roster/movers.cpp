// Bosses that leave their place.

#include "bosses/moves/balls/boss_bursts.h"
#include "bosses/moves/balls/boss_snake_shape_drop.h"
#include "bosses/moves/boss_mini_brekable_spawner.h"
#include "bosses/moves/boss_path_moves.h"
#include "bosses/moves/dashes/boss_dashes.h"
#include "bosses/moves/held/boss_with_two_arm.h"
#include "bosses/moves/patterns/boss_bullet_patterns.h"
#include "content/bosses/boss_catalogue.h"
#include "content/bosses/boss_parts.h"
#include "content/bosses/hulls.h"
#include "content/widgets/world_art.h"
#include "engine/render/line_renderer.h"

namespace {

// Winds up, shows its path in red, and dashes along it; then a fan of dummies.
void Stingray(BossBuilder& boss) {
    boss.Look(Hulls::Ray(),
              {.body = Palette::Violet, .limbs = Palette::Cyan, .trim = Palette::Red, .eyes = Palette::Red});
    boss.Health(45);
    // Low enough that its wing tips stay under the bars at the top as it spins home.
    boss.StandLower(0.7f);
    auto& rain = boss.Always<BossRainDrop>();
    rain.spawnRate = 1.8f;
    rain.randomPosX = true;
    rain.initialSpeed = 1;
    auto& dash = boss.Step<BossDashBehaviour>({.waitBefore = 1.5f, .waitAfter = 1});
    dash.warningLine = BossParts::AddWarningLine(boss.Object(), "DashPath").Get<LineRenderer>();
    dash.warningLine->SetEnabled(false);
    dash.warningLine->width = 0.12f;
    dash.warnShowSeconds = 0.8f;
    // A short swerve to a side, then through the plane's place to an edge and home. Wherever the plane flies, and
    // however often the boss rush lets it bounce, it never climbs above its place, where its wing tips spin under the
    // bars at the top.
    dash.initialAngleMin = 15;
    dash.initialAngleMax = 30;
    dash.firstLegMaxDistance = 1.2f;
    dash.maxBouncesAfterAim = 0;
    dash.highestRise = 0;
    dash.maxTotalDistance = 16;
    dash.dashSpeedUnitsPerSec = 10;
    auto& fan = boss.Step<BossDummyShieldSequence>({.waitBefore = 1, .waitAfter = 1});
    fan.bossDummyBrekablePrefab = BossParts::Dummy(Palette::Orange);
    fan.radius = 1.6f;
    fan.firePower = 5;
}

// Sweeps from side to side through its portals, dropping balls in two winding columns.
void Serpent(BossBuilder& boss) {
    boss.Look(Hulls::Squid(),
              {.body = Palette::Green, .limbs = Palette::Cyan, .trim = Palette::Gold, .eyes = Palette::Red});
    boss.Health(45);
    boss.Always<BossBurstParallel>().burstSpeed = 1.2f;
    auto& snake = boss.Step<BossSnakeShapeDropBrekableBehaviour>({.waitBefore = 1, .waitAfter = 2});
    // The balls come out of the portals beside its tentacles, and its sweep keeps them on the screen.
    snake.speed = 1.5f;
    snake.repatCount = 2;
    snake.spawnRate = 3;
    snake.moveHorizontalDistance = 0.5f;
    snake.horizontalDistance = 1.4f;
    snake.healthMultiplier = 0.5f;
    snake.verticalSpeed = 2;
    for (float x : {-snake.horizontalDistance, snake.horizontalDistance}) {
        SceneObject& portal = boss.Point("Portal", {x, 0});
        BossParts::Portal().build(portal);
        portal.SetLocalScale(0.6f);
        portal.SetActive(false);
        snake.portalTransfomrs.push_back(portal);
    }
}

// Circles the top of the field, streaming balls along the bottom and up the left of its loop, and pausing over the
// rest.
void Comet(BossBuilder& boss) {
    boss.Look(Hulls::Ray(),
              {.body = Palette::Gold, .limbs = Palette::Orange, .trim = Palette::Red, .eyes = Palette::Cyan});
    boss.Health(45);
    // Its wings within the edges, and its ears under the bars at the top. Rounded, the loop is a little under 4 units
    // long: 1.04 along the bottom and the top, 0.96 up and down the sides, clockwise from the bottom right corner.
    boss.Path({{0.5f, 1.5f}, {-0.5f, 1.5f}, {-0.5f, 2.4f}, {0.5f, 2.4f}}, true);
    boss.Always<BossFollowPathBehaviour>().speed = 1.2f;
    auto& burst = boss.Always<BossBurst>();
    // The stream starts with the lap and stops short of the top left corner. An end at the loop's length or beyond is
    // never passed, for the distance wraps there, and the stream would never stop. Starting with the lap, it runs the
    // same way whichever frame the wrap falls on.
    burst.startDistance = 0;
    burst.endDistance = 1.9f;
    burst.burstSpeed = 3;
    burst.multiplier = 0.6f;
}

// Runs its route, there and back, and throws a fan of balls at each end.
void Courier(BossBuilder& boss) {
    boss.Look(Hulls::Ray(),
              {.body = Palette::Blue, .limbs = Palette::Cyan, .trim = Palette::Gold, .eyes = Palette::Gold});
    boss.Health(45);
    boss.Path({{-0.5f, 2.4f}, {0, 1.4f}, {0.5f, 2.4f}});
    boss.Step<BossFollowPathBehaviourOrderedSequence>({.waitBefore = 1, .waitAfter = 0.5f}).speed = 1.6f;
    auto& fan = boss.Step<BossFanFire>({.waitBefore = 0.3f, .waitAfter = 1.2f});
    fan.projectileCount = 5;
    fan.waveCount = 2;
    fan.bulletSpeed = 3;
}

}  // namespace

std::vector<BossRecipe> Movers() {
    return {{"Stingray", Stingray}, {"Serpent", Serpent}, {"Comet", Comet}, {"Courier", Courier}};
}
