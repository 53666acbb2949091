#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"

class SpriteRenderer;

// Waves of growing shockwaves, down and down to either side; each clings to the boss for a moment, then flies out.
class BossShockwaveBehaviour : public Component, public IBossBehaviour {
public:
    Template shockwaveBulletPrefab;
    float coolDown = 2;
    float preFireDelay = 0.2f;
    float betweenBulletsDelay = 0.05f;
    float spawnOffsetMeters = 0.4f;
    float travelDistance = 15;
    float travelDuration = 1;
    float sizeMultiplier = 3;
    float sizeGrowDuration = 0.35f;
    bool destroyOnComplete = true;
    int bulletsPerWave = 5;

    void Initiliaze() override;
    void Kill() override;
    void ReCalculate(float cooldownMultiplier, float travelSpeedMultiplier, int deltaBulletCount);

private:
    Routine WaveLoop();
    Routine SpawnWave();
    Routine Fly(Ref<SceneObject> wave);

    std::vector<Vec3> directions;
    std::vector<RoutineHandle> activeCoroutines;
    std::vector<Ref<SceneObject>> activeBullets;
    RoutineHandle waveLoopCoroutine;
};

// Charges shots just above the boss, each swelling and following the plane, then fired along its aim.
class BossSniperWaveSequence : public Component, public ISequentialBossBehaviour {
public:
    Template shockwaveBulletPrefab;
    int shotCount = 3;
    float timeBetweenShots = 0.5f;
    float aimDuration = 1;
    float fireSpeed = 25;
    float travelDistance = 20;
    float wavePosY = 0.2f;
    float startScale = 0.5f;
    float finalScale = 3;
    float shakePower = 0.3f;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                              float bulletSpeedMultiplier);

private:
    std::vector<Ref<SceneObject>> _activeBullets;
};

// Reloads its ammunition tubes, then fires a long, slightly scattered burst at the plane while the tubes drain.
class BossMachineGunSequence : public Component, public ISequentialBossBehaviour {
public:
    Template bulletPrefab;
    int totalBullets = 30;
    float fireRate = 0.08f;  // seconds between two bullets
    float spreadAngle = 5;
    float bulletSpeed = 12;
    float bulletLifeTime = 4;
    std::vector<Ref<SpriteRenderer>> ammoTubeRenderers;
    float reloadDuration = 0.5f;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                              float bulletSpeedMultiplier);
    static Vec2 RotateVector(Vec2 v, float degrees);

private:
    void UpdateTubeMaterials(float clipValue);
    void AnimateTubes(float startValue, float endValue, float duration);

    Tween _tubeTween;
};
