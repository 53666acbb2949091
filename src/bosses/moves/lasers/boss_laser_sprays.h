#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"

class LaserBrekableProjectile;

// Sprays numbered laser obstacles from the boss in a turning spiral of two or more arms.
class BossSpiralLaserSequence : public Component, public ISequentialBossBehaviour {
public:
    static constexpr const char* laserPoolTag = "Sprial_Laser_Projectile";

    int spiralArms = 2;
    float fireDuration = 4;
    float rotationSpeed = 120;
    float fireRate = 0.05f;
    float bulletSpeed = 5;
    float healthMultiplier = 5;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                              float bulletSpeedMultiplier);

private:
    void FireOne(float angle);

    float calculatedBaseHealth = 0;
};

// Sends wide laser obstacles straight down from just below the boss, in waves. Each lives at most `lifeTime` seconds
// of real time.
class BossWideLaserSequence : public Component, public ISequentialBossBehaviour {
public:
    Template wideLaserPrefab;  // carries a LaserBrekableProjectile
    int waveCount = 1;
    float timeBetweenWaves = 2;
    float moveSpeed = 4;
    float lifeTime = 5;
    float healthMultiplier = 25;
    float spawnOffsetY = -1.5f;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                              float bulletSpeedMultiplier);

private:
    std::vector<Ref<LaserBrekableProjectile>> _spawned;
    std::vector<Tween> lifetimes;
    float calculatedBaseHealth = 0;
};
