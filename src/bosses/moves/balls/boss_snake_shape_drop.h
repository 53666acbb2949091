#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"

// The boss leaves its path, opens its portals and sweeps right, left and back, dropping pairs of small balls on both
// sides of itself, so that they fall in two winding columns.
class BossSnakeShapeDropBrekableBehaviour : public Component, public ISequentialBossBehaviour {
public:
    // All but the sweep's width start at 0 and must be authored.
    float speed = 0;
    int repatCount = 0;
    float moveHorizontalDistance = 1.5f;
    float spawnRate = 0;  // pairs a second
    float horizontalDistance = 0;
    float healthMultiplier = 0;
    float verticalSpeed = 0;
    std::vector<Ref<SceneObject>> portalTransfomrs;
    float baseHealth = 0;  // outside the campaign

    Routine Execute(Ref<Boss> owner) override;
    void Kill() override;
    void ReCalculateBehaviour(float baseHealthMultiplier, float healthMultiplier, float speedMultiplier);
    static float ComputePathLength(const std::vector<Vec3>& points);

private:
    Routine SpawnSnakeShapeBreakable();
    void Spawn(Vec3 offset);
    void ShowPortals(bool shown);

    Tween tween;
    bool positionerWasOn = false;
};
