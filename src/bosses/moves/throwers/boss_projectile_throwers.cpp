/*
 * Times the shots of the boss's throwers and builds what each one throws. The base Update counts
 * the seconds once Initiliaze has activated it and calls the subclass's Fire, which instantiates a
 * prefab at the boss, gives it a course and sets its health. OnStarted gives each subclass its
 * starting values, replacing those set before it runs.
 */
#include "bosses/moves/throwers/boss_projectile_throwers.h"

#include <algorithm>

#include "bosses/moves/move_steps.h"
#include "bosses/projectiles/boss_projectile.h"
#include "breakables/spawning/brekable_spawner.h"
#include "breakables/spawning/spawner_helper.h"
#include "core/run/game_manager.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"

namespace {

constexpr float kProjectileHealth = 25;  // balls of the level
// Targets stay a bomb's breadth inside the field, whose edges are nearer than 2.5 units. The bosses' rain is fitted to
// the edges the same way (boss_mini_brekable_spawner.cpp).
constexpr float kTargetHalfWidth = std::min(2.5f, Camera::kHalfWidth - 0.3f);
constexpr float kLowestDrop = -5;
constexpr float kShortestDrop = -1;
constexpr float kLowestTarget = -3.5f;
constexpr float kHighestTarget = 5;
constexpr float kAboveThePlane = 1;
constexpr float kLobSpeed = 2;
constexpr float kLobGravity = 0.175f;

}  // namespace

void BossProjectileThrower::Update() {
    if (!activated) return;
    fireTimer += Time::Delta();
    if (fireTimer < firstShotFireRate) return;
    Fire();
    fireTimer = 0;
    // The first wait is used once and then overwritten: with the defaults the shots come after 2
    // seconds and then every 3.
    firstShotFireRate = defaultFireRate;
}

// Bombs.

void BossBombThrower::OnStarted() {
    // Outside the campaign an untuned thrower would throw bombs of health 0, which nothing can hit.
    baseHealth = InCampaign() ? BrekableSpawner::Instance()->baseHealth
                              : SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec();
}

// The multiplier applies to the source's health, not to the present baseHealth, so repeated calls
// do not compound. Other game types keep the value from OnStarted.
void BossBombThrower::ReCalculateBaseHealth(float multiplier) {
    const GameType type = GameManager::Instance()->gameType;
    if (type == GameType::LEVEL) baseHealth = BrekableSpawner::Instance()->baseHealth * multiplier;
    if (type == GameType::VOVAZUVPROTOCOL)
        baseHealth = SpawnerHelper::Instance()->CalculatePlayerDamagerPerSec() * multiplier;
}

void BossBombThrower::Fire() {
    const float x = Random().Range(-kTargetHalfWidth, kTargetHalfWidth);
    const float drop = Random().Range(kLowestDrop, kShortestDrop);
    // The random target lies 1 to 5 units below the boss, within fixed limits. From a height of 0,
    // a drop of -5 gives -5, which is raised to -3.5.
    const Vec3 target = throwPlayerPosition ? PlayerPosition() + Vec3(0, kAboveThePlane)
                                            : Vec3(x, Clamp(Position().y + drop, kLowestTarget, kHighestTarget));
    Ref<BossBombBreakable> bomb = Instantiate(splitBombPrefab, Position()).Get<BossBombBreakable>();
    bomb->ThrowBomb(kProjectileHealth * baseHealth, target, bombSplitCount);
}

// Laser obstacles.

void BossLaserProjectile::OnStarted() {
    baseHealth = BrekableSpawner::Instance()->baseHealth;
}

void BossLaserProjectile::Fire() {
    // The angle is taken once at firing and serves both the sprite's rotation and the velocity, so
    // the laser flies straight on and does not follow the plane.
    const float angle = AngleOf(PlayerPosition() - Position());
    Ref<LaserBrekableProjectile> laser =
        Instantiate(laserProjectilePrefab, Position(), RotationZ(angle)).Get<LaserBrekableProjectile>();
    if (laser->rb) laser->rb->velocity = DirectionAt(angle).Flat() * firePower;
    laser->SetHealth(kProjectileHealth * baseHealth);
}

// Pomegranates.

void BossPomegranateShooter::OnStarted() {
    ballHealthMultiplier = 2.5f;
    splitPowerMultiplier = 1;
    splitCount = 6;
    breakableSizeType = BreakableSizeType::SMALL;
}

void BossPomegranateShooter::Fire() {
    Ref<BossPomegranateBrekable> pomegranate =
        Instantiate(pomegranateBrekable, Position()).Get<BossPomegranateBrekable>();
    if (pomegranate->rb) {
        pomegranate->rb->velocity = AimAtPlayer(Position()).Flat() * kLobSpeed;
        pomegranate->rb->gravityScale = kLobGravity;
    }
    // Read at each shot, so later pomegranates keep up with the player's damage. With the default
    // multiplier it equals 2.5 times PlayerDps.
    pomegranate->SetHealth(PlayerDps() * ballHealthMultiplier);
    pomegranate->Initiliaze(splitPowerMultiplier, breakableSizeType, splitCount);
}
