#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"

// A ring of turrets: frozen numbered balls that draw a red line to the plane and follow it, then fire themselves at it
// one by one. As a step the boss waits for the whole move; as a behaviour it runs once from Initiliaze.
class BossSniperTurretsSequence : public Component, public ISequentialBossBehaviour, public IBossBehaviour {
public:
    static constexpr const char* turretPrefabTag = "Brekable_Medium_SniperTurret";

    int turretCount = 5;
    float spawnRadius = 3;
    float fireSpeed = 12;
    float spawnInterval = 0.2f;
    float aimDuration = 1;
    float fireInterval = 0.4f;
    float laserWidth = 0.05f;

    Routine Execute(Ref<Boss> /*owner*/) override { return Move(); }
    void Initiliaze() override;
    void Kill() override;
    void CalculateDamage();
    void AimAllActiveTurrets() { AimRemainingTurrets(0); }
    void AimRemainingTurrets(int startIndex);
    void ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                              float bulletSpeedMultiplier);

private:
    Routine Move();
    Routine AimFor(float seconds, int startIndex);
    void FireTurret(SceneObject& turret);
    void AddLaserLine(SceneObject& turret);

    std::vector<Lifetime> activeTurrets;
    float calculatedDamage = 0;
    RoutineHandle sequenceRoutine;
};
