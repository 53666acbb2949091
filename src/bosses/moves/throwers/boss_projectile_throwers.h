#pragma once

#include "bosses/boss_behaviour.h"
#include "breakables/breakable_size.h"

// Fire one projectile at a steady rhythm from the boss's arrival until the boss is gone: their Kill does nothing.
class BossProjectileThrower : public Component, public IBossBehaviour {
public:
    float firstShotFireRate = 2;  // seconds to the first shot
    float defaultFireRate = 3;    // seconds between the later ones

    void Initiliaze() override { activated = true; }
    void Kill() override {}

protected:
    virtual void Fire() = 0;

private:
    void Update() override;

    float fireTimer = 0;
    bool activated = false;
};

// Bombs that fly to a marked point, or to the plane, and burst into balls there.
class BossBombThrower : public BossProjectileThrower {
public:
    Template splitBombPrefab;  // carries a BossBombBreakable
    bool throwPlayerPosition = false;
    int bombSplitCount = 6;

    void ReCalculateBaseHealth(float multiplier);

private:
    void OnStarted() override;
    void Fire() override;

    float baseHealth = 0;
};

// Numbered laser obstacles, aimed at the plane.
class BossLaserProjectile : public BossProjectileThrower {
public:
    Template laserProjectilePrefab;  // carries a LaserBrekableProjectile
    float firePower = 3;

private:
    void OnStarted() override;
    void Fire() override;

    float baseHealth = 0;
};

// Pomegranates lobbed at the plane; shot down, they burst into small balls.
class BossPomegranateShooter : public BossProjectileThrower {
public:
    Template pomegranateBrekable;  // carries a BossPomegranateBrekable
    float ballHealthMultiplier = 2.5f;
    float splitPowerMultiplier = 1;
    int splitCount = 6;
    BreakableSizeType breakableSizeType = BreakableSizeType::SMALL;

private:
    void OnStarted() override;
    void Fire() override;
};
