#pragma once

#include "bosses/boss_behaviour.h"
#include "breakables/breakable_size.h"

// Keeps balls coming while a boss fights, tossed up and to one side. The subclasses launch them in other ways.
class BossMiniBrekableSpawner : public Component, public IBossBehaviour {
public:
    float spawnRate = 2;   // seconds between two balls
    float multiplier = 1;  // of their health
    BreakableSizeType breakableSizeType = BreakableSizeType::SMALL;

    void Initiliaze() override;
    void Kill() final;

protected:
    virtual void Launch(float health);

private:
    void Update() override;

    bool isInitilize = false;
    float timer = 0;
    float baseHealth = 0;
};

// Drops its balls straight down.
class BossDropBrekable : public BossMiniBrekableSpawner {
public:
    float initialSpeed = 5;

private:
    void Launch(float health) override;
};

// Drops its balls from the top of the screen.
class BossRainDrop : public BossMiniBrekableSpawner {
public:
    float initialSpeed = 5;
    bool randomPosX = false;  // otherwise above the boss

private:
    void Launch(float health) override;
};

// Shoots its balls at the player.
class BossTowardsMiniBulletSpawner : public BossMiniBrekableSpawner {
public:
    float initialSpeed = 5;

private:
    void Launch(float health) override;
};
