#pragma once

#include "bosses/boss_behaviour.h"

class BossDummyBrekable;

// Two rings of blockers turn about the boss and stand in the way of the player's fire; a blocker shot down grows back.
class BossOrbitalShield : public Component, public IBossBehaviour {
public:
    Template bossDummyBrekablePrefab;  // carries a BossDummyBrekable
    int innerShieldCount = 6;
    int outerShieldCount = 10;
    float innerRadius = 2.5f;
    float outerRadius = 4.5f;
    float innerOrbitRotationSpeed = 30;
    float outerOrbitRotationSpeed = 30;
    float spawnDelay = 0.1f;
    float respawnTime = 3;
    bool canRespawn = true;
    float shieldsHealthMultiplier = 1;

    void Initiliaze() override;
    void Kill() override;

private:
    void Update() override;
    Routine SpawnShieldsRoutine();
    void CreateSlotAndSpawn(int index, int totalCount, float radius, SceneObject& parentRing);
    void SpawnBreakableInsideSlot(SceneObject& slot);
    Routine MonitorShieldStatus(Ref<BossDummyBrekable> shield, Ref<SceneObject> slot);

    Ref<SceneObject> innerParent;
    Ref<SceneObject> outerParent;
    bool isDead = false;
};
