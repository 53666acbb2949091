/*
 * Runs three boss attacks: endless shockwaves, charged sniper shots and a machine-gun burst. The
 * shockwaves loop from Initiliaze until stopped, while the other two are single runs of Execute
 * that end by themselves. A shockwave or sniper shot is turned first and then flies along its own
 * up axis, so its rotation decides its path. Both kinds are listed while in play, so that Kill can
 * stop their tweens and destroy them. Waits give other code time to destroy a shot, which is why
 * references are tested again after them.
 */
#include "bosses/moves/patterns/boss_waves.h"

#include "bosses/moves/move_steps.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_locator.h"

namespace {
constexpr float kShockwaveSide = 25;
constexpr float kShakeTime = 0.15f;
constexpr float kSniperRest = 0.5f;
// Each ReCalculateBehaviour call shortens the waits by a tenth, whatever its arguments: after
// three calls 0.5 s is about 0.36 s.
constexpr float kTuning = 0.9f;
}  // namespace

// Shockwaves.

void BossShockwaveBehaviour::Initiliaze() {
    // Straight down is 270 degrees, so the waves leave at 245, 270 or 295.
    directions = {kDown, Rotated(kDown, -kShockwaveSide), Rotated(kDown, kShockwaveSide)};
    // A second call replaces the running loop; otherwise two would fire side by side.
    waveLoopCoroutine.Stop();
    waveLoopCoroutine = Start(WaveLoop());
}

void BossShockwaveBehaviour::ReCalculate(float cooldownMultiplier, float travelSpeedMultiplier, int deltaBulletCount) {
    bulletsPerWave += deltaBulletCount;
    coolDown *= cooldownMultiplier;
    // The distance stays the same, so dividing the time by 2 doubles the speed.
    travelDuration /= travelSpeedMultiplier;
}

Routine BossShockwaveBehaviour::WaveLoop() {
    while (true) {
        co_await SpawnWave();
        // The pause starts once the wave is fully launched. With the defaults, 5 shots at 0.05 s
        // and then 2 s make about 2.25 s from wave to wave.
        co_await Seconds(coolDown);
    }
}

Routine BossShockwaveBehaviour::SpawnWave() {
    int lastIndex = -1;
    for (int shot = 0; shot < bulletsPerWave; ++shot) {
        // Draws again until the direction differs from the last shot's. With a single direction
        // that could never happen, hence the count check.
        int index = Random().Int(0, Count(directions));
        while (index == lastIndex && Count(directions) > 1) index = Random().Int(0, Count(directions));
        lastIndex = index;
        const Vec3 direction = Normalized(directions[index]);
        // Starts as a child of the boss, so it moves along with it until Fly lets it go.
        SceneObject& wave =
            Instantiate(shockwaveBulletPrefab, Position() + direction * spawnOffsetMeters, {}, Object());
        wave.SetRotation(UpTowards(direction));
        activeBullets.push_back(wave);
        // Each wave flies in a routine of its own, so the next shot need not wait for it.
        activeCoroutines.push_back(Start(Fly(wave)));
        if (betweenBulletsDelay > 0) co_await Seconds(betweenBulletsDelay);
    }
}

Routine BossShockwaveBehaviour::Fly(Ref<SceneObject> wave) {
    if (preFireDelay > 0) co_await Seconds(preFireDelay);
    if (!wave) co_return;
    // Detached before the target point is worked out, so the boss's movement no longer carries the
    // wave.
    wave->SetParent({});
    const std::string id = TweenIdOf(*this);
    Tween flight = Tweens::Sequence(this).SetId(id);
    flight.Append(
        Tweens::Move(*wave, wave->Position() + wave->Up() * travelDistance, travelDuration).SetEase(Ease::Linear));
    // Growth runs alongside the flight: by default it is done after 0.35 s of the 1 s.
    flight.Join(Tweens::Scale(*wave, wave->LocalScale() * sizeMultiplier, sizeGrowDuration));
    // When this is off, waves stay where their flight ends, and stay listed, until Kill destroys
    // them.
    if (destroyOnComplete) {
        flight.OnComplete(this, [this, wave] {
            std::erase(activeBullets, wave);
            if (wave) wave->Destroy();
        });
    }
    co_await flight;
}

void BossShockwaveBehaviour::Kill() {
    waveLoopCoroutine.Stop();
    waveLoopCoroutine = {};
    // Stopped before the tweens and waves go, so that no routine starts a new flight for a wave
    // about to be destroyed.
    for (const RoutineHandle& routine : std::exchange(activeCoroutines, {})) routine.Stop();
    Tweens::KillById(TweenIdOf(*this));
    for (const Ref<SceneObject>& wave : std::exchange(activeBullets, {})) {
        if (wave) wave->Destroy();
    }
}

// Sniper waves.

void BossSniperWaveSequence::ReCalculateBehaviour(float /*spawnTimeMultiplier*/, int bulletCountDelta,
                                                  int /*spawnCountDelta*/, float bulletSpeedMultiplier) {
    shotCount += bulletCountDelta;
    fireSpeed *= bulletSpeedMultiplier;
    timeBetweenShots *= kTuning;
    aimDuration *= kTuning;
}

Routine BossSniperWaveSequence::Execute(Ref<Boss> /*owner*/) {
    const Ref<SceneObject> player = PlaneLocator::Instance()->playerPlaneTransform;
    for (int shot = 0; shot < shotCount; ++shot) {
        // Worked out anew each frame, so a charging shot keeps up with a moving boss.
        const auto charging = [this] { return Position() + Vec3(0, wavePosY); };
        Ref<SceneObject> wave = Instantiate(shockwaveBulletPrefab, charging());
        _activeBullets.push_back(wave);
        wave->SetLocalScale(startScale);
        // The scale grows with the timer: halfway it is 0.5 + 2.5 * 0.5 = 1.75. An aimDuration of
        // 0 skips the loop, and with it the division. If the shot is destroyed, the loop still
        // runs its time and keeps the rhythm.
        for (float timer = 0; timer < aimDuration; timer += Time::Delta()) {
            if (wave) {
                wave->SetPosition(charging());
                if (player) wave->SetRotation(UpTowards(player->Position() - wave->Position()));
                wave->SetLocalScale(startScale + (finalScale - startScale) * Clamp01(timer / aimDuration));
            }
            co_await NextFrame();
        }
        if (wave) {
            Tweens::ShakePosition(Object(), kShakeTime, shakePower);
            // The aim is fixed here, as the end point is worked out once. 20 units at speed 25
            // take 0.8 s.
            Tweens::Move(*wave, wave->Position() + wave->Up() * travelDistance, travelDistance / fireSpeed)
                .SetEase(Ease::Linear)
                .OnComplete(this, [this, wave] {
                    std::erase(_activeBullets, wave);
                    if (wave) wave->Destroy();
                });
        }
        if (shot < shotCount - 1) co_await Seconds(timeBetweenShots);
    }
    co_await Seconds(kSniperRest);
}

void BossSniperWaveSequence::Kill() {
    StopAllRoutines();
    for (const Ref<SceneObject>& wave : std::exchange(_activeBullets, {})) {
        if (!wave) continue;
        // These flights have no shared id, so they are stopped shot by shot.
        Tweens::Kill(*wave);
        wave->Destroy();
    }
}

// The machine gun.

Vec2 BossMachineGunSequence::RotateVector(Vec2 v, float degrees) {
    return Rotated(Vec3(v), degrees).Flat();
}

void BossMachineGunSequence::ReCalculateBehaviour(float /*spawnTimeMultiplier*/, int bulletCountDelta,
                                                  int /*spawnCountDelta*/, float bulletSpeedMultiplier) {
    // Bullets count double here: a delta of 3 adds 6 shots.
    totalBullets += 2 * bulletCountDelta;
    bulletSpeed *= bulletSpeedMultiplier;
    fireRate *= kTuning;
}

void BossMachineGunSequence::UpdateTubeMaterials(float clipValue) {
    for (const Ref<SpriteRenderer>& tube : ammoTubeRenderers) {
        if (tube) tube->material.clipUp = clipValue;
    }
}

void BossMachineGunSequence::AnimateTubes(float startValue, float endValue, float duration) {
    // One tween at a time may drive the tubes, or two would write different clip values.
    _tubeTween.Kill();
    _tubeTween = Tweens::Value(this, startValue, endValue, duration, [this](float clip) {
                     UpdateTubeMaterials(clip);
                 }).SetEase(Ease::Linear);
}

Routine BossMachineGunSequence::Execute(Ref<Boss> /*owner*/) {
    const Ref<SceneObject> target = PlaneLocator::Instance()->playerPlaneTransform;
    // Without a plane at the start, the burst goes straight down.
    Vec3 aimPoint = target ? target->Position() : Position() + kDown;
    AnimateTubes(1, 0, reloadDuration);
    const Tween reload = _tubeTween;
    co_await reload;
    // Draining lasts as long as the burst: 30 shots at 0.08 s make 2.4 s.
    AnimateTubes(0, 1, fireRate * static_cast<float>(totalBullets));
    for (int shot = 0; shot < totalBullets; ++shot) {
        // If the plane is gone, the burst goes on towards its last known position.
        if (target) aimPoint = target->Position();
        const Vec2 aim = UnitOrZero((aimPoint - Position()).Flat());
        // Scatter goes up to spreadAngle to either side, so 5 means a cone of 10 degrees.
        const Vec2 direction = RotateVector(aim, Random().Range(-spreadAngle, spreadAngle));
        const float angle = AngleOf(direction);
        ShootBullet(FireBullet(bulletPrefab, Position(), angle), angle, bulletSpeed, bulletLifeTime);
        co_await Seconds(fireRate);
    }
}

void BossMachineGunSequence::Kill() {
    StopAllRoutines();
    // Bullets already out are not listed here; ShootBullet has set their removal after
    // bulletLifeTime.
    _tubeTween.Kill();
}
