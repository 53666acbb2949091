#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"

class BossShieldProjectile;

// A ring of crystals orbits the boss; while one is left the boss refuses every hit. Each crystal shot down sprays
// balls.
class BossThreeShield : public Component, public IBossBehaviour, public IShieldable {
public:
    Template bossShieldBrekablePrefab;  // carries a BossShieldProjectile
    int shieldCount = 3;
    float radius = 1.6f;
    float rotationSpeed = 60;  // degrees a second
    float shieldsHealthMultiplier = 1;

    void Initiliaze() override;
    void Kill() override {}
    bool ShieldActive() const override { return !spawnedBossDummyBrekables.empty(); }
    void ShieldDown(BossShieldProjectile& crystal);
    void ReCalculateBehaviour(float shieldHealthMultiplier, float rotationSpeedMultiplier, int shieldCountDelta);

private:
    void Update() override;
    Routine PlaceRing();

    std::vector<Ref<BossShieldProjectile>> spawnedBossDummyBrekables;
    float levelBaseHealth = 0;
};
