#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"

// Orbs that bounce about a rectangle of the field at a steady speed for the length of the move, then shrink away.
// As a step the boss waits for the whole move; as a behaviour it runs once from Initiliaze.
class BossReflectingOrbsSequence : public Component, public ISequentialBossBehaviour, public IBossBehaviour {
public:
    static constexpr const char* specialOrbTag = "Brekable_Medium_Jump_Wall";

    int orbCount = 5;
    float duration = 15;
    float moveSpeed = 6;
    float targetOrbScale = 1;
    float spawnDelay = 0.5f;
    Vec2 minBounds{-2.6f, -4.6f};
    Vec2 maxBounds{2.6f, 4.6f};

    Routine Execute(Ref<Boss> /*owner*/) override { return Move(); }
    void Initiliaze() override;
    void Kill() override;
    void CalculateDamage();
    void ReCalculateBehaviour(float spawnTimeMultiplier, int bulletCountDelta, int spawnCountDelta,
                              float bulletSpeedMultiplier);

private:
    Routine Move();
    void SpawnSingleOrb();
    void UpdateOrbPhysics();
    void SmoothCleanup();
    void InstantCleanup();
    void KillCleanup();

    std::vector<Lifetime> _activeOrbs;
    RoutineHandle _sequenceRoutine;
    float _calculatedDamage = 0;
};
