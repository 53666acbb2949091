/*
 * Holds heavy dummies by the boss and throws them at the player in two ways. BossWithTwoArm loops
 * by itself: it places a pair, counts down in Update, throws from each slot in turn and schedules
 * the next pair through a tween that Kill can stop. BossDummyShieldSequence places, grows, holds
 * and throws its fan within a single Execute call, and keeps only its directions between calls.
 */
#include "bosses/moves/held/boss_with_two_arm.h"

#include "bosses/moves/move_steps.h"
#include "bosses/projectiles/boss_projectile.h"
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/spawning/spawner_helper.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_locator.h"

namespace {
constexpr float kScaleInInterval = 0.035f;
constexpr float kBetweenThrows = 0.5f;
constexpr float kLeastHealth = 11.25f;  // balls of the level in a held dummy
constexpr float kMostHealth = 18.75f;
constexpr float kSwing = -20;
constexpr float kSwingTime = 0.2f;
constexpr float kFanSide = 35;
constexpr float kFanStep = 0.05f;
constexpr float kFanHold = 2;
constexpr float kFanThrowInterval = 0.75f;
}  // namespace

// Two arms.

void BossWithTwoArm::OnStarted() {
    // Replaces whatever fireRate and delay were set to before this runs.
    fireRate = 4;
    delay = 3;
}

void BossWithTwoArm::Initiliaze() {
    levelBaseHealth = BrekableSpawner::Instance()->baseHealth;
    Start(PlaceBreakablesToArms());
}

void BossWithTwoArm::Kill() {
    fireRepeatTween.Kill();
    Tweens::Kill(Object());
}

void BossWithTwoArm::ReCalculateBaseHealth(float multiplier) {
    levelBaseHealth = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec() * multiplier;
}

Routine BossWithTwoArm::PlaceBreakablesToArms() {
    // One roll serves both arms, so a pair has equal health: a base of 10 gives each dummy between
    // 112.5 and 187.5.
    const float health = AtLeastOne(levelBaseHealth * Random().Range(kLeastHealth, kMostHealth));
    const std::array<std::pair<Ref<SceneObject>, Ref<SceneObject>>, 2> holds{
        {{leftThrowPos, leftArm}, {rightThrowPos, rightArm}}};
    for (int side = 0; side < 2; ++side) {
        SceneObject& dummy =
            Instantiate(bossDummyBrekablePrefab, holds[side].first->Position(), {}, holds[side].second);
        spawnedBossDummyBrekables[side] = dummy.Get<BossDummyBrekable>();
        spawnedBossDummyBrekables[side]->SetHealth(health);
    }
    for (const Ref<BossDummyBrekable> dummy : spawnedBossDummyBrekables) {
        if (dummy) dummy->Init();
        co_await Seconds(kScaleInInterval);
    }
    // Fire left the flag set, so the countdown for a later pair starts only here, once both
    // dummies have been told to grow.
    fireFlag = false;
}

void BossWithTwoArm::Update() {
    if (fireFlag) return;
    fireTimer += Time::Delta();
    if (fireTimer < fireRate) return;
    fireTimer = 0;
    fireFlag = true;
    Start(Fire());
}

Routine BossWithTwoArm::Fire() {
    for (Ref<BossDummyBrekable>& held : spawnedBossDummyBrekables) {
        // Empties the slot while taking the dummy, so a thrown dummy is no longer held by this
        // component.
        const Ref<BossDummyBrekable> dummy = std::exchange(held, {});
        if (dummy) {
            dummy->Throw(Normalized(PlayerPosition() - dummy->Position()).Flat() * firePower);
            const Ref<SceneObject> arm = nextArm == 0 ? leftArm : rightArm;
            nextArm = 1 - nextArm;
            // Two yoyo loops swing the arm 20 degrees and back in 0.4 seconds. That ends before
            // the next throw at 0.5 and leaves the arm where it began, so the relative turns do
            // not add up.
            if (arm)
                Tweens::RotateLocal(*arm, {0, 0, kSwing}, kSwingTime)
                    .Relative()
                    .SetEase(Ease::Linear)
                    .SetLoops(2, Loop::Yoyo);
        }
        co_await Seconds(kBetweenThrows);
    }
    fireRepeatTween = After(delay, [this] { Start(PlaceBreakablesToArms()); });
}

// The fan.

void BossDummyShieldSequence::EnsureDirections() {
    // Fills only an empty list, so directions set by hand are kept. Execute asks again in case the
    // list was emptied after creation.
    if (autoPopulateDirections && directions.empty()) RebuildDirections();
}

void BossDummyShieldSequence::RebuildDirections() {
    directions = {kDown, Rotated(kDown, -kFanSide), Rotated(kDown, kFanSide)};
}

// With the three default directions a full move takes about 4.5 seconds: 0.15 to place, 0.1 to
// grow, 2 to hold and 2.25 to throw. A dummy lost before its throw shortens it by 0.75.
Routine BossDummyShieldSequence::Execute(Ref<Boss> /*owner*/) {
    EnsureDirections();
    if (!PlaneLocator::Instance()->playerPlaneTransform || !bossDummyBrekablePrefab || directions.empty()) co_return;
    const float base = BaseBallHealth();
    std::vector<Ref<BossDummyBrekable>> fan;
    // The copy keeps the loop valid if RebuildDirections replaces the list during one of the
    // waits.
    for (const Vec3& direction : std::vector(directions)) {
        SceneObject& held =
            Instantiate(bossDummyBrekablePrefab, Position() + Normalized(direction) * radius, {}, Object());
        Ref<BossDummyBrekable> dummy = held.Get<BossDummyBrekable>();
        // Each dummy rolls for itself: with the default multipliers a base of 10 gives 6 to 12.
        dummy->SetHealth(AtLeastOne(base * Random().Range(minHealthMultiplier, maxHealthMultiplier)));
        FaceAwayFrom(held, Position());
        fan.push_back(dummy);
        co_await Seconds(kFanStep);
    }
    for (const Ref<BossDummyBrekable>& dummy : fan) {
        if (dummy) dummy->Init();
        co_await Seconds(kScaleInInterval);
    }
    co_await Seconds(kFanHold);
    for (const Ref<BossDummyBrekable>& dummy : fan) {
        if (!dummy) continue;
        Vec3 toPlane = PlayerPosition() - dummy->Position();
        // Without the depth the whole of firePower goes into the flight across the field.
        toPlane.z = 0;
        dummy->Throw(Normalized(toPlane).Flat() * firePower);
        co_await Seconds(kFanThrowInterval);
    }
}
