/*
 * Combines a curve over the stage's time with a factor that compounds from stage to stage: at 1.5
 * per stage, index 2 gets 2.25 times the curve.
 */
#include "breakables/spawning/difficulty_so.h"

#include "engine/math/numbers.h"

float DifficultySO::HealthFactor(int stageIndex, float progress) const {
    return healthIncreaseMultiplierCurve.Evaluate(progress) *
           std::pow(healthIncreaseMultiplierPerStage, static_cast<float>(stageIndex));
}

float DifficultySO::SpawnRateFactor(int stageIndex, float progress) const {
    // A stage without its own curve makes at() throw.
    return spawnRateMultiplier.at(stageIndex).Evaluate(progress) *
           std::pow(spawnRateIncreaseValuePerStage, static_cast<float>(stageIndex));
}

float DifficultySO::GetStartDiff(int stageIndex) const {
    // Spawn rates below 1 count as 1, so slow spawning does not lower the rating.
    return HealthFactor(stageIndex, 0) * std::max(1.0f, SpawnRateFactor(stageIndex, 0));
}

float DifficultySO::GetEndDiff(int stageIndex) const {
    return HealthFactor(stageIndex, 1) * std::max(1.0f, SpawnRateFactor(stageIndex, 1));
}

float DifficultySO::GetTotalDiff() const {
    return GetEndDiff(Count(stageTimers) - 1);
}
