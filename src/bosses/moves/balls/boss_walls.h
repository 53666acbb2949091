#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"
#include "breakables/breakable_size.h"

// Rows of heavy balls fall from above the screen across fixed columns, with one column left open. It runs for as long
// as the boss is there: its Kill does nothing.
class BossBrekableWall : public Component, public IBossBehaviour {
public:
    BreakableSizeType brekableSizeType = BreakableSizeType::MEDIUM;
    std::vector<float> brekableXPoses;
    float fireDuration = 6;
    float healthMultiplier = 1;

    void Initiliaze() override {}
    void Kill() override {}
    void ReCalculateBehaviour(float fireDurationMultiplier, float healthMultiplier);

private:
    void OnStarted() override;
    void Update() override;
    void Fire();

    float fireTimer = 0;
    float maxHeight = 0;
};

// A short row of balls pushed down from just below the boss.
class BossWallBuilder : public Component, public IBossBehaviour {
public:
    BreakableSizeType breakableSizeType = BreakableSizeType::MEDIUM;
    int wallWidthCount = 3;
    float spacing = 1.5f;
    float pushSpeed = 3;
    float spawnDuration = 5;

    void Initiliaze() override;
    void Kill() override { StopAllRoutines(); }

private:
    Routine BuildWallRoutine();
    void SpawnWall();

    float calculatedDamage = 0;
};
