/*
 * Places turrets around the boss, lets them track the plane, then releases them one after another.
 * Move is the whole script, run by both Execute and Initiliaze, and its waits go through AimFor,
 * which keeps the turrets not yet fired turned to the plane. They share activeTurrets: Move fills
 * it, the aiming reads it from a given index onwards, and Kill empties it. A turret that is fired
 * or lost keeps its entry, so an index means the same turret throughout a run.
 */
#include "bosses/moves/specials/boss_sniper_turrets.h"

#include "bosses/moves/move_steps.h"
#include "breakables/balls/brekable.h"
#include "core/layers.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/platform/log.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_locator.h"

namespace {
constexpr float kPopInTime = 0.3f;
constexpr float kAimBelowWithoutPlane = 10;
constexpr Color kLaserRed{1, 0, 0, 1};
}  // namespace

void BossSniperTurretsSequence::Initiliaze() {
    // Two runs at once would clear and fill the same activeTurrets, so the earlier one ends first.
    sequenceRoutine.Stop();
    sequenceRoutine = Start(Move());
}

void BossSniperTurretsSequence::CalculateDamage() {
    calculatedDamage = HealthFromPlayerDamage(2, 4);
}

void BossSniperTurretsSequence::ReCalculateBehaviour(float /*spawnTimeMultiplier*/, int bulletCountDelta,
                                                     int /*spawnCountDelta*/, float bulletSpeedMultiplier) {
    // Changes add up over calls. A speed multiplier of 1.5 takes the default fireSpeed from 12 to
    // 18 and fireInterval from 0.4 to about 0.27 seconds; it must not be zero, as the interval is
    // divided by it.
    turretCount += bulletCountDelta;
    fireSpeed *= bulletSpeedMultiplier;
    fireInterval /= bulletSpeedMultiplier;
}

Routine BossSniperTurretsSequence::Move() {
    CalculateDamage();
    activeTurrets.clear();
    for (int i = 0; i < turretCount; ++i) {
        // Scaling a random point to unit length puts the turret on the circle of spawnRadius, at a
        // random angle rather than an even spacing.
        const Vec2 direction = UnitOrZero(Random().InsideUnitCircle());
        Ref<Brekable> turret = TakeBall(turretPrefabTag, Position() + Vec3(direction) * spawnRadius, calculatedDamage);
        if (!turret) {
            Log::Error(
                "ERROR: Object with tag '{}' could not be found in the Pool!\n1. Make sure this tag exists in the "
                "ObjectPooler list.\n2. Check the tag for typing errors: \"Breakable\" is not \"Brekable\".",
                turretPrefabTag);
            co_return;
        }
        SceneObject& object = turret->Object();
        activeTurrets.emplace_back(object);
        // A ball that comes with a scale of zero would grow to nothing, so it grows to 1 instead.
        const Vec3 scale = object.LocalScale() == Vec3() ? Vec3::All(1) : object.LocalScale();
        object.SetLocalScale(0);
        Tweens::Scale(object, scale, kPopInTime).SetEase(Ease::OutBack);
        if (turret->rb) {
            turret->rb->velocity = {};
            turret->rb->angularVelocity = 0;
            turret->rb->freezePosition = turret->rb->freezeRotation = true;
        }
        AddLaserLine(object);
        co_await AimFor(spawnInterval, 0);
    }
    co_await AimFor(aimDuration, 0);
    for (int i = 0; i < Count(activeTurrets); ++i) {
        if (activeTurrets[i]) FireTurret(*activeTurrets[i]);
        // Starting at i + 1 leaves the fired turret alone, so it keeps its course while the others
        // go on aiming. After the last shot no turret is left to aim and this is a plain wait.
        co_await AimFor(fireInterval, i + 1);
    }
    sequenceRoutine = {};
}

Routine BossSniperTurretsSequence::AimFor(float seconds, int startIndex) {
    for (float timer = 0; timer < seconds; timer += Time::Delta()) {
        AimRemainingTurrets(startIndex);
        co_await NextFrame();
    }
}

void BossSniperTurretsSequence::AimRemainingTurrets(int startIndex) {
    const bool plane = static_cast<bool>(PlaneLocator::Instance()->playerPlaneTransform);
    const Vec3 aimPoint = plane ? PlayerPosition() : Position() + kDown * kAimBelowWithoutPlane;
    for (int i = startIndex; i < Count(activeTurrets); ++i) {
        if (!activeTurrets[i]) continue;
        SceneObject& turret = *activeTurrets[i];
        // FireTurret shoots along the turret's up direction, so the last turn made here decides
        // where the shot goes.
        turret.SetRotation(UpTowards(aimPoint - turret.Position()));
        if (Ref<LineRenderer> line = turret.GetInChildren<LineRenderer>(Include::Inactive)) {
            line->SetEnabled(true);
            line->SetEnds(turret.Position(), aimPoint);
        }
    }
}

void BossSniperTurretsSequence::FireTurret(SceneObject& turret) {
    if (Ref<LineRenderer> line = turret.GetInChildren<LineRenderer>(Include::Inactive)) line->SetEnabled(false);
    if (Ref<Body> body = turret.Get<Body>()) {
        body->freezePosition = body->freezeRotation = false;
        body->velocity = turret.Up().Flat() * fireSpeed;
    }
}

void BossSniperTurretsSequence::AddLaserLine(SceneObject& turret) {
    // A ball that already has a line uses it again instead of gaining a second child.
    Ref<LineRenderer> line = turret.GetInChildren<LineRenderer>(Include::Inactive);
    if (!line) {
        line = turret.AddChild("Laser").Add<LineRenderer>();
        line->sortingLayer = SortingLayers::Danger;
    }
    line->Object().SetActive(true);
    line->SetEnabled(true);
    line->width = laserWidth;
    line->colorOverLength = {{0, kLaserRed}, {1, kLaserRed.WithAlpha(0)}};
    line->sortingOrder = -1;
    // The line belongs to this life of the ball alone: a new life draws every renderer it has that is not put away.
    turret.Get<Brekable>()->OnLifeEnded.Add(&*line, [line] { SetShown(line, false); });
}

void BossSniperTurretsSequence::Kill() {
    sequenceRoutine.Stop();
    StopAllRoutines();
    // Turrets already fired are still listed, so those in flight go too.
    for (const Lifetime& turret : std::exchange(activeTurrets, {})) {
        if (turret) turret->Get<Brekable>()->Dispose();
    }
}
