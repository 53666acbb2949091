/*
 * Rings the boss with crystals parented to it, grows them one after another and turns them about
 * its position each frame. The list of live crystals is the shared state: PlaceRing fills it,
 * Update moves what is in it, and ShieldDown takes crystals out, so ShieldActive turns false once
 * the last is gone.
 */
#include "bosses/moves/guards/boss_three_shield.h"

#include "bosses/moves/move_steps.h"
#include "bosses/projectiles/boss_crystals.h"

namespace {
constexpr float kGrowInterval = 0.035f;
constexpr int kSprayBalls = 15;
constexpr float kSprayHealth = 0.5f;  // of the player's damage a second
}  // namespace

void BossThreeShield::Initiliaze() {
    levelBaseHealth = BaseBallHealth();
    Start(PlaceRing());
}

Routine BossThreeShield::PlaceRing() {
    spawnedBossDummyBrekables.clear();
    for (float angle : RingAngles(0, shieldCount)) {
        SceneObject& crystal =
            Instantiate(bossShieldBrekablePrefab, Position() + DirectionAt(angle) * radius, {}, Object());
        Ref<BossShieldProjectile> shield = crystal.Get<BossShieldProjectile>();
        spawnedBossDummyBrekables.push_back(shield);
        shield->SetHealth(VariedHealth(levelBaseHealth, shieldsHealthMultiplier), Object());
        crystal.SetAngle(angle);
    }
    // Walks a copy, because ShieldDown may erase from the list while this routine waits between
    // two crystals.
    for (const Ref<BossShieldProjectile> shield : std::vector(spawnedBossDummyBrekables)) {
        if (shield) shield->Init();
        co_await Seconds(kGrowInterval);
    }
}

void BossThreeShield::Update() {
    const Vec3 center = Position();
    for (const Ref<BossShieldProjectile>& shield : spawnedBossDummyBrekables) {
        if (!shield) continue;
        OrbitClockwise(shield->Object(), center, rotationSpeed * Time::Delta());
    }
}

void BossThreeShield::ShieldDown(BossShieldProjectile& crystal) {
    // Dead references go out with the fallen crystal, since a stale one would keep ShieldActive
    // true.
    std::erase_if(spawnedBossDummyBrekables,
                  [&](const Ref<BossShieldProjectile>& shield) { return !shield || &*shield == &crystal; });
    SprayBalls(BreakableSizeType::SMALL, Position(), AtLeastOne(kSprayHealth * PlayerDps()), kSprayBalls);
}

void BossThreeShield::ReCalculateBehaviour(float shieldHealthMultiplier, float rotationSpeedMultiplier,
                                           int shieldCountDelta) {
    shieldsHealthMultiplier = shieldHealthMultiplier;
    // The new count and health wait for the next placement, while the speed changes the ring
    // already turning. Count and speed build up over calls; the health multiplier is replaced.
    shieldCount += shieldCountDelta;
    rotationSpeed *= rotationSpeedMultiplier;
}
