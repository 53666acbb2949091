#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"

class LineRenderer;

// A bomb of beams: two seconds of warning lines, then its beams for its lifetime while it turns, then it shrinks away.
class BossLaserBomb : public Component {
public:
    std::vector<Ref<SceneObject>> lasers;  // hidden until armed
    std::vector<Ref<LineRenderer>> warningLines;

    void Initiliaze(float lifeTime);
    bool Armed() const { return armed; }

protected:
    virtual Routine Sweep(float lifeTime, float direction);

private:
    void OnCreated() override;
    Routine Life(float lifeTime, float direction);

    bool armed = false;
};

// A bomb that sweeps back and forth instead, and ends its beams where they began.
class BossLaserBombRotate : public BossLaserBomb {
public:
    float rotateSpeed = 180;  // degrees of each half of the sweep

private:
    Routine Sweep(float lifeTime, float direction) override;
};

// Throws laser bombs from the boss to points in the lower field; they arm together.
class BossLaserBombBehaviourSequence : public Component, public ISequentialBossBehaviour {
public:
    static constexpr float bombLifeTime = 5;

    Template bossLaserBombPrefab;  // carries a BossLaserBomb
    int bombCount = 3;

    float BombLifeTime() const { return lifeTimeMultiplier * bombLifeTime; }
    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void ReCalculateBehaviour(float newLifeTimeMultiplier, int deltaBombCount);
    static std::vector<Vec3> RandomPos(int count);

private:
    float lifeTimeMultiplier = 1;
    std::vector<Ref<BossLaserBomb>> thrown;
};

// Lays sweeping laser bombs at the boss itself.
class BossLaserBombBehaviourRotateSequence : public Component, public ISequentialBossBehaviour {
public:
    static constexpr float baseBombLifeTime = 5;

    Template bossLaserBombPrefab;  // carries a BossLaserBombRotate
    int bombCount = 2;

    float BombLifeTime() const { return lifeTimeMultiplier * baseBombLifeTime; }
    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void ReCalculateBehaviour(float newLifeTimeMultiplier, int deltaBombCount);

private:
    float lifeTimeMultiplier = 1;
    std::vector<Ref<BossLaserBombRotate>> _activeBombs;
};

// Drops pulsing laser bombs from above the field, one after another; they fall through it in ten seconds.
class BossRotateLaserBombBehaviour : public Component, public ISequentialBossBehaviour {
public:
    Template laserRotateBombPrefab;  // carries a LaserRotateBomb
    int spawnCount = 3;
    float spawnInterval = 1.5f;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override { StopAllRoutines(); }
    void ReCalculateBehaviour(float speedMultiplier, int deltaSpawnCount);
};
