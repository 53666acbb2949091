/*
 * Small building blocks that boss moves combine: health figures, balls taken from the pool and
 * launched, lists of angles, aiming, points on the screen, and bullets that remove themselves. The
 * functions keep no state of their own. Many read the game's singletons directly, so those must
 * exist before a move calls them. Angles are in degrees.
 */
#include "bosses/moves/move_steps.h"

#include "breakables/spawning/brekable_spawner.h"
#include "breakables/spawning/spawner_helper.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"

namespace {

constexpr float kTossSideSpeed = 2;

std::vector<float> SteppedAngles(float first, float step, int count) {
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) angles.push_back(first + step * static_cast<float>(i));
    return angles;
}

}  // namespace

float PlayerDps() {
    return PlaneLocator::Instance()->playerStatController->GetPlayerDPS();
}

float AtLeastOne(float health) {
    return Clamp(health, 1, std::numeric_limits<float>::max());
}

bool InCampaign() {
    return GameManager::Instance()->gameType == GameType::LEVEL;
}

float BaseBallHealth() {
    // Campaign levels use the spawner's own figure, while other game types scale with the damage
    // the player deals.
    if (GameManager::Instance()->gameType == GameType::LEVEL) return BrekableSpawner::Instance()->baseHealth;
    return SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec();
}

float VariedHealth(float baseHealth, float multiplier) {
    // Spreads the result a quarter either way: a base of 10 with a multiplier of 2 gives 15 to 25.
    // The result is then kept at 1 or more.
    const float factor = Random().Range(0.75f * multiplier, 1.25f * multiplier);
    return Clamp(baseHealth * factor, 1, std::numeric_limits<float>::max());
}

float HealthFromPlayerDamage(float minFactor, float maxFactor) {
    // No lower limit is applied here, unlike in VariedHealth(), so a player damage of zero gives
    // zero.
    return SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec() * Random().Range(minFactor, maxFactor);
}

Ref<Brekable> TakeBall(std::string_view poolTag, Vec3 position, float health, Quat rotation) {
    Ref<SceneObject> object = ObjectPooler::Instance()->SpawnFromPool(poolTag, position, rotation);
    // The result is null when the pool yields nothing or the object has no Brekable, so callers
    // must check it.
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
    // The draw is 0 or 1, giving either side an even chance.
    return {Random().Int(0, 2) == 1 ? kTossSideSpeed : -kTossSideSpeed, verticalSpeed};
}

Vec2 SprayVelocity() {
    const float x = Random().Range(-3, 3);
    const float y = Random().Range(2, 5);
    return {x, y};
}

void SprayBalls(BreakableSizeType size, Vec3 from, float health, int count) {
    for (int ball = 0; ball < count; ++ball) LaunchBall(size, from, health, SprayVelocity(), Fall::Steady);
}

Vec3 PlayerPosition() {
    return PlaneLocator::Instance()->playerPlaneTransform->Position();
}

Vec3 AimAtPlayer(Vec3 from) {
    return Normalized(PlayerPosition() - from);
}

std::vector<float> FanAngles(float center, float spread, int count) {
    // Both ends are included: centre 270, spread 60 and count 3 give 240, 270 and 300. A count of
    // 1 must skip the division, which would be by zero.
    return SteppedAngles(center - spread / 2, count > 1 ? spread / static_cast<float>(count - 1) : 0, count);
}

std::vector<float> RingAngles(float first, int count) {
    // The step divides the full circle by the count, so the first angle is not repeated at the
    // end: 3 from 0 gives 0, 120 and 240.
    return SteppedAngles(first, 360 / static_cast<float>(count), count);
}

Vec2 UnitOrZero(Vec2 vector) {
    return Normalized(Vec3(vector)).Flat();
}

void FaceAwayFrom(SceneObject& object, Vec3 center) {
    object.SetAngle(AngleOf(object.Position() - center));
}

void OrbitClockwise(SceneObject& object, Vec3 center, float degrees) {
    // Rotating the offset keeps the distance from the centre. The facing is set afterwards because
    // it depends on the new position.
    object.SetPosition(center + Rotated(object.Position() - center, -degrees));
    FaceAwayFrom(object, center);
}

void AimBeam(SceneObject& beam, Vec3 point) {
    // A point within about 0.001 units gives no usable direction, so the beam keeps its present
    // rotation.
    if (SquaredLength(point - beam.Position()) > 1e-6f) beam.LookAt(point);
}

Vec3 ScreenPoint(float xFraction, float yFraction) {
    Vec3 point = Camera::Main()->ViewportToWorld({xFraction, yFraction});
    // The camera's conversion carries a depth of its own; zero puts the point on the plane of
    // play.
    point.z = 0;
    return point;
}

Vec3 RandomLowerFieldPoint() {
    // Keeps to the middle 80 percent of the width, and from a tenth to six tenths of the height.
    const float x = Random().Range(0.1f, 0.9f);
    const float y = Random().Range(0.1f, 0.6f);
    return ScreenPoint(x, y);
}

SceneObject& FireBullet(const Template& bullet, Vec3 from, float angle) {
    return Instantiate(bullet, from, RotationZ(angle));
}

Tween FlyAndVanish(SceneObject& bullet, float angle, float distance, float speed, std::string_view id) {
    // The duration follows from distance and speed, 20 units at 5 taking 4 seconds, and linear
    // easing holds that speed throughout. Speed must not be zero.
    Tween flight = Tweens::Move(bullet, bullet.Position() + DirectionAt(angle) * distance, distance / speed)
                       .SetEase(Ease::Linear)
                       .OnComplete(&bullet, [target = Ref(bullet)] { target->Destroy(); });
    if (!id.empty()) flight.SetId(id);
    return flight;
}

void ShootBullet(SceneObject& bullet, float angle, float speed, float seconds) {
    if (Ref<Body> body = bullet.Get<Body>()) body->velocity = DirectionAt(angle).Flat() * speed;
    // The removal is timed whether or not there is a body to move, so a bullet without one goes as
    // well.
    Tweens::Delay(&bullet, seconds, [target = Ref(bullet)] { target->Destroy(); });
}

std::string TweenIdOf(const Component& owner) {
    // The address makes the id differ between components alive at the same time and stay the same
    // for one component, so its tweens can be found again by id.
    return fmt::format("boss-move-{}", static_cast<const void*>(&owner));
}
