/*
 * Sends balls out of a boss in streams, in rings, or singly in return for damage taken. The two
 * streams share one timed routine and differ in when they start it and how they choose a ball's
 * health. That health is built on the level's base or on the player's damage, and the ReCalculate
 * methods switch the base to the latter.
 */
#include "bosses/moves/balls/boss_bursts.h"

#include "bosses/moves/boss_path_moves.h"
#include "bosses/moves/move_steps.h"
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/spawning/spawner_helper.h"
#include "core/run/game_manager.h"
#include "engine/math/random.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"

namespace {
constexpr float kBallsPerHitDamage = 3;  // one ball for this many bullets' damage
}

// The stream.

void BossBurstStream::BurstStart() {
    // Stopping first means that a second start replaces the stream instead of doubling it.
    StopAllRoutines();
    Start(Burst());
}

Routine BossBurstStream::Burst() {
    float time = 0;
    while (true) {
        time += Time::Delta() * burstSpeed;
        // At a speed of 3 this passes about every third of a second. The surplus is dropped, so
        // one frame never launches two balls.
        if (time > 1) {
            time = 0;
            LaunchBall(breakableSizeType, Position(), AtLeastOne(BallHealth()), SidewaysToss(VerticalSpeed()),
                       Fall::Steady);
        }
        co_await NextFrame();
    }
}

// Along the path.

void BossBurst::Initiliaze() {
    baseHealth = BrekableSpawner::Instance()->baseHealth;
}

void BossBurst::Kill() {
    burstStarted = false;
    BurstEnd();
}

void BossBurst::Update() {
    Ref<BossFollowPathBehaviour> path = Get<BossFollowPathBehaviour>();
    if (!path) return;
    const float distance = path->currentDistance;
    if (distance > startDistance && !burstStarted) {
        burstStarted = true;
        BurstStart();
    } else if (distance > endDistance && burstStarted) {
        burstStarted = false;
        BurstEnd();
    }
}

float BossBurst::BallHealth() {
    return VariedHealth(baseHealth, multiplier);
}

// From the arrival.

void BossBurstParallel::Initiliaze() {
    gameType = GameManager::Instance()->gameType;
    // In other game types the base is left alone, so a value set by ReCalculateHealth before the
    // arrival survives.
    if (gameType == GameType::LEVEL) baseHealth = BrekableSpawner::Instance()->baseHealth;
    BurstStart();
}

void BossBurstParallel::ReCalculateHealth(float baseHealthMultiplier, float burstSpeedMultiplier,
                                          float healthMultiplierMultiplier) {
    baseHealth = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec() * baseHealthMultiplier;
    // This and the next line scale in place, so calls add up: doubling a speed of 3 twice gives
    // 12.
    burstSpeed *= burstSpeedMultiplier;
    multiplier *= healthMultiplierMultiplier;
}

float BossBurstParallel::BallHealth() {
    if (gameType == GameType::LEVEL) return BrekableSpawner::Instance()->baseHealth;
    return VariedHealth(baseHealth, multiplier);
}

// Novas.

void BossScatter::Initiliaze() {
    // Fixed once here, so the balls of all later novas carry this health even if the player's
    // stats change.
    calculatedDamage = InCampaign() ? HealthFromPlayerDamage(1.5f, 5)
                                    : SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec() * damageMultiplier;
    StopAllRoutines();
    Start(NovaRoutine());
}

Routine BossScatter::NovaRoutine() {
    while (true) {
        for (int nova = 0; nova < burstCount; ++nova) {
            SpawnNova();
            co_await Seconds(timeBetweenBursts);
        }
        // Comes on top of the pause after the last nova: with the defaults, groups start 3 × 0.5 +
        // 8 = 9.5 seconds apart.
        co_await Seconds(spawnDuration);
    }
}

void BossScatter::SpawnNova() {
    if (projectilesPerBurst <= 0) return;
    // Clockwise from straight up.
    for (float angle : RingAngles(90, projectilesPerBurst)) {
        // Mirroring the angle turns the order clockwise: 90 stays 90, and 120 becomes 60. The
        // ball's rotation is 0 when it flies straight up.
        const float heading = 180 - angle;
        Ref<Brekable> ball = TakeBall(breakableSizeType, Position(), calculatedDamage, RotationZ(heading - 90));
        if (ball) ball->InitiliazeRigidbody(DirectionAt(heading).Flat() * projectileSpeed, true);
    }
}

// On hits.

void BossBrekableSpawnerOnHit::Initiliaze() {
    planeDamage = kBallsPerHitDamage * PlaneLocator::Instance()->playerStatController->GetStat(StatType::DAMAGE);
    baseHealth = BrekableSpawner::Instance()->baseHealth;
}

void BossBrekableSpawnerOnHit::ReCalculateBaseHealth(float _multiplier) {
    // Has to follow Initiliaze, which sets the base anew.
    baseHealth = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec() * _multiplier;
}

void BossBrekableSpawnerOnHit::OnHit(float damage) {
    damageCount += damage;
    if (damageCount < planeDamage) return;
    // The surplus is dropped: with a threshold of 30, one hit of 100 brings one ball.
    damageCount = 0;
    LaunchBall(breakableSizeType, Position(), VariedHealth(baseHealth, multiplier), SidewaysToss(), Fall::Steady);
}
