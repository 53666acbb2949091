/*
 * Two moves that launch breakable laser obstacles, each fixing a base health at the start of a run
 * and giving every obstacle of that run the same multiple of it. The spiral takes its obstacles
 * from the pool and keeps no hold on them, so stopping it leaves those in flight alone. The wide
 * move instantiates its own, tracks them with a real-time timer each, and removes both when
 * killed.
 */
#include "bosses/moves/lasers/boss_laser_sprays.h"

#include "bosses/moves/move_steps.h"
#include "bosses/projectiles/boss_projectile.h"
#include "breakables/spawning/brekable_spawner.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/body.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kFallbackHealth = 10;
}

// The spiral.

void BossSpiralLaserSequence::ReCalculateBehaviour(float spawnTimeMultiplier, int /*bulletCountDelta*/,
                                                   int /*spawnCountDelta*/, float bulletSpeedMultiplier) {
    // The fields are scaled in place, so repeated calls compound: two calls with 0.5 take a
    // duration of 4 to 1.
    fireDuration *= spawnTimeMultiplier;
    rotationSpeed *= bulletSpeedMultiplier;
    bulletSpeed *= bulletSpeedMultiplier;
}

Routine BossSpiralLaserSequence::Execute(Ref<Boss> /*owner*/) {
    // Drawn once, so all shots of a run are equally tough. With the fallback of 10 and the default
    // multiplier of 5, each gets 50.
    calculatedBaseHealth = BrekableSpawner::Instance() ? HealthFromPlayerDamage(1.5f, 5) : kFallbackHealth;
    float spiral = 0;
    // The timer counts volleys, not measured time, and ends only if fireRate is positive. The
    // defaults give about 80 volleys, each turned 6 degrees further than the last.
    for (float timer = 0; timer < fireDuration; timer += fireRate) {
        for (float angle : RingAngles(spiral, spiralArms)) FireOne(angle);
        spiral = std::fmod(spiral + rotationSpeed * fireRate, 360.0f);
        co_await Seconds(fireRate);
    }
}

void BossSpiralLaserSequence::FireOne(float angle) {
    // The rotation is 90 degrees behind the direction of travel, so a shot flying at angle 90 is
    // unrotated.
    Ref<SceneObject> object = ObjectPooler::Instance()->SpawnFromPool(laserPoolTag, Position(), RotationZ(angle - 90));
    if (!object) return;
    Ref<LaserBrekableProjectile> obstacle = object->Get<LaserBrekableProjectile>();
    if (!obstacle) return;
    obstacle->SetHealth(calculatedBaseHealth * healthMultiplier);
    if (obstacle->rb) obstacle->rb->velocity = DirectionAt(angle).Flat() * bulletSpeed;
}

void BossSpiralLaserSequence::Kill() {
    StopAllRoutines();
    Tweens::Kill(*this);
}

// Wide ones.

void BossWideLaserSequence::ReCalculateBehaviour(float spawnTimeMultiplier, int /*bulletCountDelta*/,
                                                 int spawnCountDelta, float bulletSpeedMultiplier) {
    waveCount += spawnCountDelta;
    timeBetweenWaves *= spawnTimeMultiplier;
    moveSpeed *= bulletSpeedMultiplier;
}

Routine BossWideLaserSequence::Execute(Ref<Boss> /*owner*/) {
    calculatedBaseHealth = BrekableSpawner::Instance() ? BrekableSpawner::Instance()->baseHealth : kFallbackHealth;
    const int waves = std::max(waveCount, 1);
    for (int wave = 0; wave < waves; ++wave) {
        // Taking the absolute offset puts the obstacle below the boss whichever sign is set: -1.5
        // and 1.5 both mean 1.5 down.
        SceneObject& object = Instantiate(wideLaserPrefab, Position() - Vec3(0, std::abs(spawnOffsetY)));
        Ref<LaserBrekableProjectile> obstacle = object.Get<LaserBrekableProjectile>();
        _spawned.push_back(obstacle);
        obstacle->SetHealth(calculatedBaseHealth * healthMultiplier);
        if (obstacle->rb) {
            obstacle->rb->linearDamping = 0;
            obstacle->rb->gravityScale = 0;
            obstacle->rb->velocity = {0, -moveSpeed};
        }
        // The obstacle may be broken before its time is up, hence the check. It leaves the list
        // before it is destroyed.
        lifetimes.push_back(AfterRealtime(lifeTime, [this, obstacle] {
            if (!obstacle) return;
            std::erase(_spawned, obstacle);
            obstacle->Object().Destroy();
        }));
        // There is no wait after the last wave, so the move finishes while its obstacles are still
        // falling and their timers running.
        if (wave < waves - 1) co_await Seconds(timeBetweenWaves);
    }
}

void BossWideLaserSequence::Kill() {
    StopAllRoutines();
    // Timers go first, so none is left to act on an obstacle destroyed below.
    for (const Tween& lifetime : std::exchange(lifetimes, {})) lifetime.Kill();
    for (auto obstacle = _spawned.rbegin(); obstacle != _spawned.rend(); ++obstacle) {
        if (*obstacle) (*obstacle)->Object().Destroy();
    }
    _spawned.clear();
}
