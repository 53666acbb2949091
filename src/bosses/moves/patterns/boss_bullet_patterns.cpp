/*
 * Fires a boss's shots in timed volleys: aimed arcs and turning rings of bullets, and downward
 * fans of pooled balls. Each Execute is a routine that launches a whole volley at once, then
 * sleeps until the next. Arc bullets and fan balls are also listed, because their removal runs
 * later in callbacks that use the component. Kill therefore stops the routine first, so that
 * nothing new is launched while the rest is cleared up. The ReCalculateBehaviour methods change
 * the settings in place, so repeated calls add up.
 */
#include "bosses/moves/patterns/boss_bullet_patterns.h"

#include "bosses/moves/move_steps.h"
#include "breakables/balls/brekable.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_locator.h"

namespace {
constexpr float kFanCenter = 270;  // straight down
}

// Arcs.

void BossPatternArc::ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                                          float bulletSpeedMultiplier) {
    spawnIntervalTime *= spawnTimeMultiplier;
    bulletCount += bulletCountDelta;
    spawnCount += spawnCountDelta;
    bulletSpeed *= bulletSpeedMultiplier;
}

Routine BossPatternArc::Execute(Ref<Boss> /*owner*/) {
    if (!target) target = PlaneLocator::Instance()->playerPlaneTransform;
    if (!bulletPrefab || !target) co_return;
    // Without volleys nothing is fired, but a volley has at least one bullet.
    const int volleys = std::max(0, spawnCount);
    const int bullets = std::max(1, bulletCount);
    const std::string id = TweenIdOf(*this);
    for (int volley = 0; volley < volleys; ++volley) {
        const Vec3 origin = Position();
        // The target may vanish between volleys, hence the fresh check and the stored direction to
        // fall back on.
        Vec2 aim = target ? UnitOrZero((target->Position() - origin).Flat()) : _cachedDir;
        // Without re-aiming, the first volley's direction serves the whole run, wherever the plane
        // goes.
        if (!aimAtTargetEveryVolley) {
            if (volley == 0) _cachedDir = aim;
            aim = _cachedDir;
        }
        for (float angle : FanAngles(AngleOf(aim), arcAngleDeg, bullets)) {
            SceneObject& bullet = FireBullet(bulletPrefab, origin, angle);
            _spawned.push_back(bullet);
            FlyAndVanish(bullet, angle, travelDistance, bulletSpeed, id).OnComplete(this, [this, shot = Ref(bullet)] {
                std::erase(_spawned, shot);
                if (shot) shot->Destroy();
            });
        }
        // No wait after the last volley: 4 volleys at 0.5 s take 1.5 s. An interval of 0 fires
        // them all at once.
        if (volley < volleys - 1 && spawnIntervalTime > 0) co_await Seconds(spawnIntervalTime);
    }
}

void BossPatternArc::Kill() {
    StopAllRoutines();
    // Finds the flights by the id Execute gave them; their callbacks would otherwise still reach
    // into _spawned.
    Tweens::KillById(TweenIdOf(*this));
    for (auto bullet = _spawned.rbegin(); bullet != _spawned.rend(); ++bullet) {
        if (*bullet) (*bullet)->Destroy();
    }
    _spawned.clear();
}

// Rings.

void BossRadialPatternSpawner::ReCalculateBehaviour(float spawnIntervalTimeMultiplier, float bulletSpeedMultiplier,
                                                    int deltaSpawnCount, int bulletCountDelta) {
    // Divides where the arc multiplies: a multiplier of 2 turns 0.5 s into 0.25 s.
    spawnIntervalTime /= spawnIntervalTimeMultiplier;
    bulletSpeed *= bulletSpeedMultiplier;
    spawnCount += static_cast<float>(deltaSpawnCount);
    bulletCount += static_cast<float>(bulletCountDelta);
}

Routine BossRadialPatternSpawner::Execute(Ref<Boss> /*owner*/) {
    if (!bulletPrefab) co_return;
    const int rings = std::max(0, RoundToInt(spawnCount));
    const int perRing = std::max(1, RoundToInt(bulletCount));
    float phase = 0;
    for (int ring = 0; ring < rings; ++ring) {
        // The bullets get no id and are not listed, so Kill holds back further rings but leaves
        // these flying.
        for (float angle : RingAngles(phase, perRing))
            FlyAndVanish(FireBullet(bulletPrefab, Position(), angle), angle, kReach, bulletSpeed);
        // With the defaults the five rings start at 0, 15, 30, 45 and 60 degrees.
        phase += phaseIncreaseAmount;
        if (ring < rings - 1 && spawnIntervalTime > 0) co_await Seconds(spawnIntervalTime);
    }
}

// Fans of balls.

void BossFanFire::ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                                       float bulletSpeedMultiplier) {
    projectileCount += bulletCountDelta;
    waveCount += spawnCountDelta;
    timeBetweenWaves *= spawnTimeMultiplier;
    bulletSpeed *= bulletSpeedMultiplier;
}

void BossFanFire::CalculateDamage() {
    // Despite the name this is the balls' health: at 10 damage a second, between 15 and 50.
    calculatedDamage = HealthFromPlayerDamage(1.5f, 5);
}

Routine BossFanFire::Execute(Ref<Boss> /*owner*/) {
    CalculateDamage();
    const int waves = std::max(1, waveCount);
    const int perWave = std::max(1, projectileCount);
    // Flight time from distance: 15 units at speed 5 give 3 s, counted in real time below.
    const float lifetime = travelDistance / bulletSpeed;
    for (int wave = 0; wave < waves; ++wave) {
        for (float angle : FanAngles(kFanCenter, spreadAngle, perWave)) {
            const Vec3 boss = Position();
            const Vec3 at = boss + DirectionAt(angle) * spawnRadius;
            // Taken from the offset, so a spawnRadius of 0 would give no direction and no speed.
            const Vec2 direction = UnitOrZero((at - boss).Flat());
            // Turns the ball's up axis along its flight: straight down, 270, becomes a turn of
            // 180.
            Ref<Brekable> ball = TakeBall(breakableSizeType, at, calculatedDamage, RotationZ(angle - 90));
            if (!ball) continue;
            ball->InitiliazeRigidbody(direction * bulletSpeed, true);
            // Only this life of the ball: once shot down it may be out again as somebody else's.
            const Lifetime life(ball->Object());
            _spawned.push_back(life);
            std::erase_if(timers, [](const Tween& timer) { return !timer; });  // those that have rung
            timers.push_back(AfterRealtime(lifetime, [this, life] {
                std::erase_if(_spawned, [](const Lifetime& spawned) { return !spawned; });
                if (life) life->Get<Brekable>()->Dispose();
            }));
        }
        if (wave < waves - 1 && timeBetweenWaves > 0) co_await Seconds(timeBetweenWaves);
    }
}

void BossFanFire::Kill() {
    StopAllRoutines();
    // The timers' callbacks use this component's list, so they must not outlive the move.
    for (const Tween& timer : std::exchange(timers, {})) timer.Kill();
    _spawned.clear();
}
