#include "bosses/moves/move_steps.h"

#include "breakables/spawning/brekable_spawner.h"
#include "breakables/spawning/spawner_helper.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "engine/math/random.h"
#include "plane/control/plane_locator.h"

namespace {

constexpr float kTossSideSpeed = 2;

std::vector<float> SteppedAngles(float first, float step, int count) {
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) angles.push_back(first + step * static_cast<float>(i));
    return angles;
}

}  // namespace

float BaseBallHealth() {
    if (GameManager::Instance()->gameType == GameType::LEVEL) return BrekableSpawner::Instance()->baseHealth;
    return SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec();
}

float VariedHealth(float baseHealth, float multiplier) {
    const float factor = Random().Range(0.75f * multiplier, 1.25f * multiplier);
    return Clamp(baseHealth * factor, 1, std::numeric_limits<float>::max());
}

float HealthFromPlayerDamage(float minFactor, float maxFactor) {
    return SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec() * Random().Range(minFactor, maxFactor);
}

Ref<Brekable> TakeBall(std::string_view poolTag, Vec3 position, float health, Quat rotation) {
    Ref<SceneObject> object = ObjectPooler::Instance()->SpawnFromPool(poolTag, position, rotation);
    Ref<Brekable> ball = object ? object->Get<Brekable>() : nullptr;
    if (ball) ball->Initiliaze(health);
    return ball;
}

Ref<Brekable> TakeBall(BreakableSizeType size, Vec3 position, float health, Quat rotation) {
    return TakeBall(PoolTagOf(size), position, health, rotation);
}

Ref<Brekable> LaunchBall(BreakableSizeType size, Vec3 position, float health, Vec2 velocity, Fall fall) {
    Ref<Brekable> ball = TakeBall(size, position, health);
    if (ball) ball->InitiliazeRigidbody(velocity, fall == Fall::Steady);
    return ball;
}

Vec2 SidewaysToss(float verticalSpeed) {
    return {Random().Int(0, 2) == 1 ? kTossSideSpeed : -kTossSideSpeed, verticalSpeed};
}

Vec3 PlayerPosition() {
    return PlaneLocator::Instance()->playerPlaneTransform->Position();
}

Vec3 AimAtPlayer(Vec3 from) {
    return Normalized(PlayerPosition() - from);
}

std::vector<float> FanAngles(float center, float spread, int count) {
    return SteppedAngles(center - spread / 2, count > 1 ? spread / static_cast<float>(count - 1) : 0, count);
}

std::vector<float> RingAngles(float first, int count) {
    return SteppedAngles(first, 360 / static_cast<float>(count), count);
}
