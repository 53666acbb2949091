#pragma once

#include <array>

#include "breakables/enemies/custom_enemies.h"

// Sends a hand-made enemy into a campaign level now and then. It lies beside the campaign spawner, which asks it for
// one whenever its timer runs out.
class CustomEnemySpawner : public Component {
public:
    struct Kind {
        Template prefab;  // a kind without one is never chosen
        int unlockLevel = 0;
        Vec2 spawnDelay;  // the least and the most seconds until the next enemy
        float healthBonus = 0;
    };

    std::array<Kind, 4> kinds{{
        {{}, 1, {5, 7}, 2.5f},
        {{}, 3, {8, 12}, 3},
        {{}, 5, {10, 14}, 4},
        {{}, 0, {10, 14}, 5},
    }};  // by CustomEnemyType
    Vec2 healthCurveSampleRange{0.5f, 1};
    int verticalCountMin = 3;
    int verticalCountMax = 5;  // included

    Kind& KindOf(CustomEnemyType type) { return kinds.at(static_cast<int>(type)); }

    // Spawns one of the kinds unlocked at this level index, and tells how long to wait for the next; 99 with none.
    float SpawnCustomEnemy(int currentLevel);
    float HealthOf(CustomEnemyType type) const;

private:
    void Spawn(CustomEnemyType type);
    CustomEnemy& Create(CustomEnemyType type, Vec3 position);
    Routine VerticalBurst(int count);
};
