#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"
#include "breakables/breakable_size.h"

// Volleys of bullets in an arc aimed at the plane.
class BossPatternArc : public Component, public ISequentialBossBehaviour {
public:
    Template bulletPrefab;
    Ref<SceneObject> target;  // the plane when left empty
    float spawnIntervalTime = 0.5f;
    int bulletCount = 5;
    float arcAngleDeg = 60;
    int spawnCount = 4;
    bool aimAtTargetEveryVolley = true;
    float bulletSpeed = 8;
    float travelDistance = 12;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                              float bulletSpeedMultiplier);

private:
    std::vector<Ref<SceneObject>> _spawned;
    Vec2 _cachedDir;
};

// Full rings of bullets whose first angle turns from ring to ring.
class BossRadialPatternSpawner : public Component, public ISequentialBossBehaviour {
public:
    static constexpr float kReach = 10;

    Template bulletPrefab;
    float spawnIntervalTime = 0.5f;
    float bulletCount = 6;
    float bulletSpeed = 6;
    float phaseIncreaseAmount = 15;
    float spawnCount = 5;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override { StopAllRoutines(); }
    void ReCalculateBehaviour(float spawnIntervalTimeMultiplier, float bulletSpeedMultiplier, int deltaSpawnCount,
                              int bulletCountDelta);
};

// Waves of numbered balls thrown down in a fan; each is taken out of play when its flight time is up.
class BossFanFire : public Component, public ISequentialBossBehaviour {
public:
    BreakableSizeType breakableSizeType = BreakableSizeType::SMALL;
    int projectileCount = 7;
    float spreadAngle = 140;
    float spawnRadius = 1.5f;
    int waveCount = 3;
    float timeBetweenWaves = 1.5f;
    float bulletSpeed = 5;
    float travelDistance = 15;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                              float bulletSpeedMultiplier);
    void CalculateDamage();

private:
    std::vector<Lifetime> _spawned;
    std::vector<Tween> timers;
    float calculatedDamage = 0;
};
