/*
 * Carries out the three ultimates: a beam, a timed stat boost and a swarm of rockets. Use starts
 * each effect with numbers picked from the tables by the equipped ultimate's level. The beam and
 * the boost end through a timed routine or on the plane's revival, whichever comes first, and
 * their stop methods can be called when nothing is active. The swarm ends by itself after its last
 * rocket.
 */
#include "loadout/ultimates/ultimate_effects.h"

#include <array>

#include "core/audio/audio_manager.h"
#include "core/pool/object_pooler.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "loadout/ultimates/ultimate_laser.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "plane/bullets/bullet.h"
#include "plane/health/plane_health_controller.h"
#include "plane/stats/plane_stat_controller.h"

namespace {

// By level; each column is what the steps up to that level leave.
constexpr std::array kLaserDamages{2.0f, 3.0f, 3.0f, 4.0f, 5.0f};
constexpr std::array kLaserDurations{10.0f, 10.0f, 12.5f, 12.5f, 15.0f};
constexpr std::array kMadKingDamages{0.25f, 0.25f, 0.5f, 0.5f, 0.75f};
constexpr std::array kMadKingFireRates{1.5f, 1.5f, 1.5f, 2.0f, 2.0f};
constexpr std::array kMadKingDurations{3.0f, 3.0f, 3.0f, 3.0f, 5.0f};
constexpr std::array kMadKingProjectiles{0.0f, 1.0f, 1.0f, 2.0f, 3.0f};
constexpr std::array kSatelliteDamages{2.0f, 2.5f, 2.5f, 3.0f, 4.0f};
constexpr std::array kSatelliteRockets{20.0f, 20.0f, 30.0f, 30.0f, 40.0f};

constexpr Vec3 kBeamAngles{-90, 90, 0};  // its forward axis up the screen
constexpr float kRocketLead = 0.5f;
constexpr float kLongestRocketGap = 0.25f;
constexpr float kRocketSideRoom = 2.5f;
constexpr float kRocketDepth = 2;

int Level() {
    auto equipped = UltimateManager::Instance()->equippedUltimate;
    // With nothing equipped the first column applies, which keeps the table lookups in range.
    return equipped ? equipped->GetCurrentLevel() : 0;
}

}  // namespace

// Picks a side at even odds, then a random point beyond it. With the bottom left corner at (-3,
// -5) and the middle at height 0, a rocket from the left gets x from -5.5 to -3 and y from -7 to
// 0.
Vec3 RocketStartPoint() {
    const Camera& camera = *Camera::Main();
    Vec3 bottomLeft = camera.ViewportToWorld({0, 0});
    Vec3 bottomRight = camera.ViewportToWorld({1, 0});
    float middle = camera.ViewportToWorld({0, 0.5f}).y;
    bool left = Random().Range(0.0f, 1.0f) > 0.5f;
    float x = left ? Random().Range(bottomLeft.x - kRocketSideRoom, bottomLeft.x)
                   : Random().Range(bottomRight.x, bottomRight.x + kRocketSideRoom);
    float y = Random().Range(bottomLeft.y - kRocketDepth, middle);
    return {x, y, 0};
}

void LaserUltimate::OnStarted() {
    // Looked up once here; Use works with these values and doesn't ask for the level again.
    damageAmount = kLaserDamages.at(Level());
    duration = kLaserDurations.at(Level());
    Get<PlaneHealthController>()->OnRevive.Add(this, &LaserUltimate::StopLaserUltimate);
}

void LaserUltimate::Use() {
    // A second catch while a beam burns takes the old beam back first, or it would burn for the rest of the run.
    StopLaserUltimate();
    const PlaneStatController& stats = *Get<PlaneStatController>();
    SceneObject& beam =
        *ObjectPooler::Instance()->SpawnFromPool(UltimateLaser::kPoolTag, Position(), RotationFromEuler(kBeamAngles));
    beam.SetParent(Object());
    // Plane damage 10 at level 1, with an ultimate bonus of 0.2, gives 10 * 3 * 1.2 = 36.
    beam.Get<UltimateLaser>()->Initiliaze(stats.GetStat(StatType::DAMAGE) * damageAmount *
                                          (1 + stats.GetStat(StatType::ULTIMATEDAMAGE)));
    ultimateLaserClone = beam;
    timedStop = Start(StopAfter(duration));
}

Routine LaserUltimate::StopAfter(float seconds) {
    co_await Seconds(seconds);
    StopLaserUltimate();
}

void LaserUltimate::StopLaserUltimate() {
    // A timer left from an earlier beam would cut the next one short.
    timedStop.Stop();
    if (!ultimateLaserClone) return;
    // Emptying the reference first makes a repeated call return at the check above, so a beam goes
    // back to the pool only once.
    SceneObject& beam = *std::exchange(ultimateLaserClone, {});
    // Detached, so that the pooled beam no longer hangs on the plane.
    beam.SetParent({});
    ObjectPooler::Instance()->ReturnToPool(UltimateLaser::kPoolTag, beam);
}

void MadKingUltimate::OnStarted() {
    Get<PlaneHealthController>()->OnRevive.Add(this, &MadKingUltimate::StopMadKing);
}

void MadKingUltimate::Use() {
    int level = Level();
    damageIncreaseAmount = kMadKingDamages.at(level);
    fireRateIncreaseAmount = kMadKingFireRates.at(level);
    duration = kMadKingDurations.at(level);
    projectileIncreaseAmount = kMadKingProjectiles.at(level);

    PlaneStatController& stats = *Get<PlaneStatController>();
    float boost = 1 + stats.GetStat(StatType::ULTIMATEDAMAGE);
    // The bonus raises damage and fire rate but not the projectile count: at level 0 with a bonus
    // of 0.2 they get 0.25 * 1.2 = 0.3 and 1.5 * 1.2 = 1.8. The shared sender lets StopMadKing
    // take all three back together.
    stats.AddRatio(StatType::DAMAGE, damageIncreaseAmount * boost, kMadKingSender);
    stats.AddRatio(StatType::FIRERATE, fireRateIncreaseAmount * boost, kMadKingSender);
    stats.AddRatio(StatType::PROJECTILECOUNT, projectileIncreaseAmount, kMadKingSender);
    madKingActive = true;
    Start(StopAfter(duration));
}

// The first use's stop ends them all; a later one then finds nothing to do.
Routine MadKingUltimate::StopAfter(float seconds) {
    co_await Seconds(seconds);
    StopMadKing();
}

void MadKingUltimate::StopMadKing() {
    // The timer and a revival can both end up here; only the first call after a use removes the
    // ratios.
    if (!std::exchange(madKingActive, false)) return;
    Get<PlaneStatController>()->RemoveRatiosFrom(kMadKingSender);
}

void SatteliteUltimate::OnStarted() {
    damageIncreaseAmount = kSatelliteDamages.at(Level());
    rocketCount = kSatelliteRockets.at(Level());
}

void SatteliteUltimate::Use() {
    // Read again at each use, so a level gained since the start counts.
    damageIncreaseAmount = kSatelliteDamages.at(Level());
    rocketCount = kSatelliteRockets.at(Level());
    Start(RocketRoutine());
}

Routine SatteliteUltimate::RocketRoutine() {
    co_await Seconds(kRocketLead);
    const PlaneStatController& stats = *Get<PlaneStatController>();
    // Worked out once after the lead time, so stat changes during the swarm don't alter its
    // rockets.
    float damage =
        stats.GetStat(StatType::DAMAGE) * damageIncreaseAmount * (1 + stats.GetStat(StatType::ULTIMATEDAMAGE));
    for (int sent = 0; sent < rocketCount; ++sent) {
        Bullet::Launch("Rocket", RocketStartPoint(), {}, damage, Object());
        // Gaps average 0.125 s, so 20 rockets take about 2.5 s. The sound comes after the gap, not
        // with the launch.
        co_await Seconds(Random().Range(0.0f, kLongestRocketGap));
        AudioManager::Instance()->PlaySound(ClipType::MissileSpawn, false, false);
    }
}
