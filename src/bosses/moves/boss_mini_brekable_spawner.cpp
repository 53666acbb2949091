#include "bosses/moves/boss_mini_brekable_spawner.h"

#include "bosses/moves/move_steps.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"

namespace {
constexpr float kRainHalfWidth = 2.5f;
}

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
    const float x = randomPosX ? Random().Range(-kRainHalfWidth, kRainHalfWidth) : Position().x;
    LaunchBall(breakableSizeType, {x, Camera::kHalfHeight}, health, {0, -initialSpeed}, Fall::Free);
}

void BossTowardsMiniBulletSpawner::Launch(float health) {
    LaunchBall(breakableSizeType, Position(), health, AimAtPlayer(Position()).Flat() * initialSpeed, Fall::Free);
}
