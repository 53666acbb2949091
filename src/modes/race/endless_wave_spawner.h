#pragma once

#include "core/run/spawner.h"
#include "core/singleton.h"
#include "engine/math/curve.h"

class Text;
class UiRect;
struct SkillPanelConfig;

// Runs a run of the race: twenty waves of balls that grow steeply stronger, scaled to the player's damage, with two
// skill offers in each. The waves completed are the run's score.
class EndlessWaveSpawner : public Singleton<EndlessWaveSpawner>, public ISpawner {
public:
    static constexpr int kWaveCount = 20;
    static constexpr float kWaveSeconds = 30;

    Curve brekableSizeAnimationCurve;    // a uniform draw to a ball size, truncated
    Curve brekableHealthAnimationCurve;  // a uniform draw to a ball's share of the wave's health
    Curve waveHealthCurve;               // over the wave's progress, 0 to 1
    Curve waveSpawnCurve;                // divides the interval, over the wave's progress
    float defaultSpawnRate = 1;          // seconds between balls in the first wave

    int waveIndex = 0;  // after the run: the waves completed
    float baseHealth = 1;
    float currentHealth = 1;
    float baseSpawnRate = 1;
    float currentSpawnRate = 1;
    float playerDamagePerSec = 0;

    Ref<Text> waveText;       // the banner that flies across at each wave
    Ref<Text> fixedWaveText;  // the label that stays

    void StartSpawn() override;

    void CalculateWaveHardness(int index);
    static float GetWaveHealthMultiplier(int index);
    static float GetWaveSpawnRateMultiplier(int index);
    static SkillPanelConfig WaveSkillConfig();

    void SpawnBall();
    void SpawnWaveText(int index);

private:
    Routine RunRoutine();
    Routine WaveRoutine();
    void PlayTextAnimation(UiRect& targetRect);
    std::string WaveCaption(int index) const;
};
