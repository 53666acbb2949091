/*
 * Plays drone attacks in a loop for demonstrations, with damage and timing taken from each
 * sample's own fields instead of a player's stats. The shotgun and sniper samples repeat a shot
 * through EveryCoolDown; the others run a Loop coroutine that alternates between an active phase
 * and a pause. The attacks themselves come from shared helpers such as FireShotgunFan, ShieldArc
 * and DischargeRoutine. Samples whose parts can leave the demonstration destroy them in
 * OnDisabled.
 */
#include "loadout/demos/drone_samples.h"

#include "breakables/targets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "loadout/drones/shooting_drones.h"

namespace {
constexpr float kSearchRadius = 10;
constexpr float kSpotAbove = 2;
constexpr float kSniperScale = 2;
}  // namespace

void ShotgunDroneSample::OnCreated() {
    // The lambdas read the fields when they are called, so a changed damage or spawnRate counts
    // from the next call on.
    Start(EveryCoolDown(
        [this] {
            FireShotgunFan(*firePoint, bulletCount, forceValue, {damage, Object(), true});
        },
        [this] { return spawnRate; }, spawnRate - firstDelay));
}

void SniperDroneSample::OnCreated() {
    Start(EveryCoolDown(
        [this] {
            FireSniperShots(*firePoint, bulletCount, infinitePiercingBulletEffect,
                            {damage, Object(), true, kSniperScale});
        },
        [this] { return fireRate; }, fireRate - firstDelay));
}

void SawBladeDroneSample::OnCreated() {
    blade = {Object(), sawBladeTransform, sawBladeVisualTransform, vortexParticle};
    blade.Remember();
    Start(Loop());
}

// The blade may be out, away from the demonstration, when it ends.
void SawBladeDroneSample::OnDisabled() {
    if (sawBladeTransform) sawBladeTransform->Destroy();
}

Routine SawBladeDroneSample::Loop() {
    co_await Seconds(firstDelay);
    for (;;) {
        if (isActive) {
            co_await NextFrame();
            continue;
        }
        // The pause comes before the throw, so the first one happens after firstDelay plus
        // cooldown: 0.5 and 2 give 2.5 seconds.
        co_await Seconds(cooldown);
        ActivateSawBlade();
        co_await Seconds(lifeTime);
        DeactivateSawBlade();
    }
}

void SawBladeDroneSample::ActivateSawBlade() {
    if (isActive) return;
    isActive = true;
    // Without target points the blade goes to a spot 2 units above the demonstration.
    Vec3 spot = targetPoints.empty() ? Position() + kUp * kSpotAbove : targetPoints.at(currentTargetIndex)->Position();
    blade.Throw(spot, sizeMultiplier, activeRotateSpeed, damage);
}

void SawBladeDroneSample::DeactivateSawBlade() {
    if (!isActive) return;
    isActive = false;
    blade.Recall(idleRotateSpeed);
    // Moves on at recall, so the index stays on the current target while the blade is out. Three
    // points give 0, 1, 2, 0; the empty check also prevents a modulo by zero.
    if (!targetPoints.empty()) currentTargetIndex = (currentTargetIndex + 1) % Count(targetPoints);
}

void ShieldDroneSample::OnStarted() {
    // A sample without a plane raises the shield for its own object.
    if (!targetPlane) targetPlane = Object();
    Start(Loop());
}

Routine ShieldDroneSample::Loop() {
    // Lives in the coroutine across all waits, so Lower acts on the same arc that Raise set up.
    ShieldArc arc{Object(), laserCurveController, leftShieldPoint, rightShieldPoint};
    co_await Seconds(cooldown);
    for (;;) {
        if (!isActive) {
            isActive = true;
            arc.Raise(targetPlane, shieldAngle, shieldRotateSpeed, damageMultiplier);
        }
        co_await Seconds(lifeTime);
        if (isActive) {
            isActive = false;
            arc.Lower();
        }
        co_await Seconds(cooldown);
    }
}

void CurveLaserDroneSample::OnStarted() {
    muzzleParticleSystem->Stop();
    Start(Loop());
}

Routine CurveLaserDroneSample::Loop() {
    for (;;) {
        // Awaited to its end, so coolDown counts from the end of the burn, not from its start.
        co_await LaserRoutine();
        co_await Seconds(coolDown);
    }
}

Routine CurveLaserDroneSample::LaserRoutine() {
    CurveBeamLook look{muzzleParticleSystem, laserLineRenderer, lifeTime, smoothTime, damageTimeStep};
    // Copies the damage, so one burn keeps the value it started with. These locals stay alive
    // during BurnPhase because the coroutine waits for it here.
    std::function<float()> tickDamage = [damage = damageOverTime] { return damage; };
    std::function<void()> findTargets = [this] { FindHitables(); };
    co_await BurnPhase(&beam, look, tickDamage, findTargets);
}

// Whatever can be hit above the demonstration, nearest first.
void CurveLaserDroneSample::FindHitables() {
    Vec3 here = Position();
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(here.Flat(), kSearchRadius)) {
        SceneObject& target = collider->Object();
        // The search has no layer filter, so anything that cannot be hit or is not higher than the
        // demonstration is dropped here.
        if (target.Get<IHitable>() && target.Position().y > here.y) found.push_back(target);
    }
    std::ranges::stable_sort(found, {},
                             [&](const Ref<SceneObject>& target) { return Distance(target->Position(), here); });
    // Only ever shortens: resizing a smaller list would fill it with empty references. With
    // targetcount 2, distances 5, 1 and 3 leave 1 and 3.
    if (Count(found) > targetcount) found.resize(targetcount);
    beam.currentHitables = std::move(found);
}

void ElectricityDroneSample::OnStarted() {
    discharge.holder = Object();
    discharge.leftObject = leftObject;
    discharge.rightObject = rightObject;
    discharge.arcPrefab = electricArcRendererPrefab;
    // Comes after the emitters are assigned, so that Remember has them to work with.
    discharge.Remember();
    laserStartPoint.z = 0;
    laserEndPoint.z = 0;
    Start(Loop());
}

// Out at the edges mid-discharge, the emitters and arcs belong to no demonstration: they go with this one.
void ElectricityDroneSample::OnDisabled() {
    discharge.Deactivate();
    for (const Ref<SceneObject>& emitter : {leftObject, rightObject}) {
        if (emitter) emitter->Destroy();
    }
}

Routine ElectricityDroneSample::Loop() {
    // Starts partly filled so that the first discharge comes after about timeShift: cooldown 3 and
    // timeShift 1 start at 2. Different shifts keep samples out of step.
    float timer = cooldown - timeShift;
    for (;;) {
        timer += Time::Delta();
        if (timer > cooldown) {
            float damage = damageOverTime;
            co_await DischargeRoutine(
                &discharge, laserStartPoint, laserEndPoint, lifeTime, damageTimeStep, [damage] { return damage; },
                height);
            // Reset after the discharge has ended, so its length is not counted towards the
            // cooldown.
            timer = 0;
        }
        co_await NextFrame();
    }
}
