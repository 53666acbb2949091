#include "bosses/moves/boss_mini_brekable_spawner.h"

#include <algorithm>

#include "bosses/moves/move_steps.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"

namespace {
// Rain is drawn from 2.5 units either side, but the field's edges are nearer: like the bomb targets, each drop is kept
// whole within them, for a ball that falls outside them is out of sight and out of every shot's reach.
constexpr float kRainHalfWidth = 2.5f;

float RainReach(BreakableSizeType size) {
    return std::min(kRainHalfWidth, Camera::kHalfWidth - RadiusOf(size));
}
}  // namespace

void BossMiniBrekableSpawner::Initiliaze() {
    isInitilize = true;
    baseHealth = BaseBallHealth();
}

void BossMiniBrekableSpawner::Kill() {
    isInitilize = false;
}

void BossMiniBrekableSpawner::Update() {
    if (!isInitilize) return;
    timer += Time::Delta();
    if (timer <= spawnRate) return;
    timer = 0;
    Launch(VariedHealth(baseHealth, multiplier));
}

void BossMiniBrekableSpawner::Launch(float health) {
    LaunchBall(breakableSizeType, Position(), health, SidewaysToss(), Fall::Steady);
}

void BossDropBrekable::Launch(float health) {
    LaunchBall(breakableSizeType, Position(), health, {0, -initialSpeed}, Fall::Free);
}

void BossRainDrop::Launch(float health) {
    const float reach = RainReach(breakableSizeType);
    const float x = randomPosX ? Random().Range(-reach, reach) : Position().x;
    LaunchBall(breakableSizeType, {x, Camera::kHalfHeight}, health, {0, -initialSpeed}, Fall::Free);
}

void BossTowardsMiniBulletSpawner::Launch(float health) {
    LaunchBall(breakableSizeType, Position(), health, AimAtPlayer(Position()).Flat() * initialSpeed, Fall::Free);
}
