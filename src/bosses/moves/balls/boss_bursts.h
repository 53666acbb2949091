#pragma once

#include "bosses/boss_behaviour.h"
#include "breakables/breakable_size.h"
#include "core/run/game_type.h"

// A fast stream of balls, tossed up to one side: about `burstSpeed` a second, at most one a frame.
class BossBurstStream : public Component {
public:
    float burstSpeed = 3;
    float multiplier = 1;  // of the balls' health, give or take a quarter
    BreakableSizeType breakableSizeType = BreakableSizeType::SMALL;

    void BurstStart();
    void BurstEnd() { StopAllRoutines(); }

protected:
    virtual float BallHealth() = 0;
    virtual float VerticalSpeed() const { return 2; }

    float baseHealth = 0;

private:
    Routine Burst();
};

// Streams balls while the boss travels one section of its path.
class BossBurst : public BossBurstStream, public IBossBehaviour {
public:
    float startDistance = 0;
    float endDistance = 5;

    void Initiliaze() override;
    void Kill() override;

private:
    void Update() override;
    float BallHealth() override;

    bool burstStarted = false;
};

// Streams balls from the boss's arrival.
class BossBurstParallel : public BossBurstStream, public IBossBehaviour {
public:
    float verticalSpeed = 3;

    void Initiliaze() override;
    void Kill() override { StopAllRoutines(); }
    void ReCalculateHealth(float baseHealthMultiplier, float burstSpeedMultiplier, float healthMultiplierMultiplier);

private:
    float BallHealth() override;
    float VerticalSpeed() const override { return verticalSpeed; }

    GameType gameType = GameType::LEVEL;
};

// Novas: rings of balls shot every way, in groups with a long pause between them.
class BossScatter : public Component, public IBossBehaviour {
public:
    BreakableSizeType breakableSizeType = BreakableSizeType::SMALL;
    int projectilesPerBurst = 12;
    int burstCount = 3;
    float spawnDuration = 8;
    float timeBetweenBursts = 0.5f;
    float projectileSpeed = 7;
    float damageMultiplier = 1;

    void Initiliaze() override;
    void Kill() override { StopAllRoutines(); }

private:
    Routine NovaRoutine();
    void SpawnNova();

    float calculatedDamage = 0;
};

// One ball for every three times the player's bullet damage that the boss takes.
class BossBrekableSpawnerOnHit : public Component, public IBossBehaviour, public IBossOnHitListener {
public:
    BreakableSizeType breakableSizeType = BreakableSizeType::SMALL;
    float multiplier = 1;

    void Initiliaze() override;
    void Kill() override {}
    void OnHit(float damage) override;
    void ReCalculateBaseHealth(float _multiplier);

private:
    float baseHealth = 0;
    float damageCount = 0;
    float planeDamage = 0;
};
