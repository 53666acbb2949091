#pragma once

#include <vector>

#include "engine/math/curve.h"

// How long the stages of a level last, and how they grow harder. Curves run over a stage's time, from 0 to 1.
struct DifficultySO {
    std::vector<float> stageTimers;
    std::vector<Curve> spawnRateMultiplier;  // one for each stage
    Curve healthIncreaseMultiplierCurve;
    float spawnRateIncreaseValuePerStage = 1;
    float healthIncreaseMultiplierPerStage = 1;
    bool isLoopAvaible = false;  // may be drawn for the levels beyond the last asset

    float HealthFactor(int stageIndex, float progress) const;
    float SpawnRateFactor(int stageIndex, float progress) const;

    float GetStartDiff(int stageIndex) const;
    float GetEndDiff(int stageIndex) const;
    float GetTotalDiff() const;  // the level's tier
};
