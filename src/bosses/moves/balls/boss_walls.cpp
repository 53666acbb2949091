/*
 * Both walls are rows of single LaunchBall calls with a steady downward speed. One counts frame
 * time in Update, so it needs no Initiliaze to get going, and works out each ball's health as it
 * fires. The other runs a routine begun by Initiliaze, which also fixes the health for its later
 * rows, and centres each row on wherever the boss is then.
 */
#include "bosses/moves/balls/boss_walls.h"

#include "bosses/moves/move_steps.h"
#include "engine/math/random.h"

namespace {
constexpr float kAboveTheTop = 3;
constexpr float kWallFall = 1;
constexpr float kLeastBallFire = 5;  // seconds of the player's fire in a wall ball
constexpr float kMostBallFire = 8;
constexpr float kRowBelowBoss = 1;
}  // namespace

// Falling walls.

void BossBrekableWall::OnStarted() {
    healthMultiplier = 1;
    maxHeight = ScreenPoint(0, 0.8f).y;
}

void BossBrekableWall::ReCalculateBehaviour(float fireDurationMultiplier, float newHealthMultiplier) {
    healthMultiplier = newHealthMultiplier;
    // Divides the current interval, so repeated calls add up: a multiplier of 2 turns 6 seconds
    // into 3, and a second such call into 1.5.
    fireDuration /= fireDurationMultiplier;
}

void BossBrekableWall::Update() {
    fireTimer += Time::Delta();
    if (fireTimer < fireDuration) return;
    fireTimer = 0;
    Fire();
}

void BossBrekableWall::Fire() {
    const float dps = PlayerDps();
    const int gap = Random().Int(0, Count(brekableXPoses));
    for (int column = 0; column < Count(brekableXPoses); ++column) {
        if (column == gap) continue;
        // At 10 damage a second and a multiplier of 1, a ball gets 50 to 80 health. The draw is
        // made per column, so balls of one row differ.
        const float health = AtLeastOne(dps * healthMultiplier * Random().Range(kLeastBallFire, kMostBallFire));
        const Vec3 at{brekableXPoses[column], maxHeight + kAboveTheTop};
        LaunchBall(brekableSizeType, at, health, {0, -kWallFall}, Fall::Steady);
    }
}

// Built walls.

void BossWallBuilder::Initiliaze() {
    calculatedDamage = HealthFromPlayerDamage(3, 6);
    // Ends a loop left from an earlier call, or two would build rows side by side.
    StopAllRoutines();
    Start(BuildWallRoutine());
}

Routine BossWallBuilder::BuildWallRoutine() {
    while (true) {
        SpawnWall();
        co_await Seconds(spawnDuration);
    }
}

void BossWallBuilder::SpawnWall() {
    const Vec3 boss = Position();
    // Half the row's width to the left of the boss: 3 balls spaced 1.5 apart start at x - 1.5 and
    // end at x + 1.5.
    const float left = boss.x - spacing * static_cast<float>(wallWidthCount - 1) / 2;
    for (int i = 0; i < wallWidthCount; ++i) {
        const Vec3 at{left + spacing * static_cast<float>(i), boss.y - kRowBelowBoss};
        LaunchBall(breakableSizeType, at, calculatedDamage, {0, -pushSpeed}, Fall::Steady);
    }
}
