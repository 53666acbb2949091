#pragma once

#include <array>

#include "bosses/boss_behaviour.h"

class BossDummyBrekable;

// One heavy dummy in each of two arms; the arms take turns to throw theirs at the plane.
class BossWithTwoArm : public Component, public IBossBehaviour {
public:
    Template bossDummyBrekablePrefab;  // carries a BossDummyBrekable
    Ref<SceneObject> leftThrowPos, rightThrowPos, leftArm, rightArm;
    float firePower = 4;
    float fireRate = 4;  // the countdown from a ready pair to the first throw
    float delay = 3;     // from the last throw to the next pair

    void Initiliaze() override;
    void Kill() override;
    void ReCalculateBaseHealth(float multiplier);

private:
    void OnStarted() override;
    void Update() override;
    Routine PlaceBreakablesToArms();
    Routine Fire();

    std::array<Ref<BossDummyBrekable>, 2> spawnedBossDummyBrekables;
    float levelBaseHealth = 0;
    float fireTimer = 0;
    bool fireFlag = false;
    int nextArm = 0;
    Tween fireRepeatTween;
};

// A fan of dummies below the boss, thrown at the plane once a move.
class BossDummyShieldSequence : public Component, public ISequentialBossBehaviour {
public:
    Template bossDummyBrekablePrefab;  // carries a BossDummyBrekable
    float radius = 2.5f;
    float firePower = 12;
    float minHealthMultiplier = 0.6f;
    float maxHealthMultiplier = 1.2f;
    bool autoPopulateDirections = true;
    std::vector<Vec3> directions;

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override { StopAllRoutines(); }
    void RebuildDirections();

private:
    void OnCreated() override { EnsureDirections(); }
    void EnsureDirections();
};
