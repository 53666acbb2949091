#pragma once

#include <vector>

#include "bosses/boss_behaviour.h"

class BossHealerBrekable;

// Waves of healer crystals at fixed points; each heals the boss until it is shot down. The pause before the next wave
// grows by a second with every wave.
class BossBrekableHealer : public Component, public IBossBehaviour {
public:
    static constexpr float baseDelay = 5;

    std::vector<Ref<SceneObject>> healerBreakablesSpawnPoints;
    Template bossHealerBrekablePrefab;  // carries a BossHealerBrekable
    float healthPercentage = 0.01f;
    float delayIncreaseAmount = 1;

    void Initiliaze() override;
    void Kill() override {}
    void HealerBrekableDie(BossHealerBrekable& crystal);
    void ReCalculateHelathPercentage(float newHealthPercentage) { healthPercentage = newHealthPercentage; }

private:
    void PlaceWave();

    std::vector<Ref<BossHealerBrekable>> spawnedBossDummyBrekables;
    float currentDelay = baseDelay;
};
