#pragma once

#include "bosses/boss_behaviour.h"
#include "breakables/breakable_size.h"

class BlackHoleSpawner;

// Opens black holes at random in the upper part of the field, each spitting balls for a while.
class BossSideScreenBomber : public Component, public IBossBehaviour {
public:
    float spawnRate = 8;
    float firstSpawnRate = 2;
    float holeLifeTime = 6;
    float holeSpawnRate = 0.6f;
    BreakableSizeType holeBrekableSizeType = BreakableSizeType::SMALL;
    Template blackHole;  // carries a BlackHoleSpawner

    void Initiliaze() override { isInitilize = true; }
    void Kill() override { isInitilize = false; }

private:
    void OnStarted() override;
    void Update() override;

    Ref<BlackHoleSpawner> spawnedBlackHole;
    bool isInitilize = false;
    float timer = 0;
    float minHeight = 0, maxHeight = 0, leftEdge = 0, rightEdge = 0;
};

// One black hole: balls of one health for its lifetime, then a second of quiet before it goes.
class BlackHoleSpawner : public Component {
public:
    void InitHole(float holeLifeTime, float spawnRate, BreakableSizeType size);

private:
    void Update() override;

    float lifeTime = 0;
    float brekableSpawnRate = 1;
    BreakableSizeType breakableSizeType = BreakableSizeType::SMALL;
    float currentHealth = 1;
    bool spawnActive = false;
    float timer = -1;
};
