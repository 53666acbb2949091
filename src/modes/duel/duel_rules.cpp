/*
 * Computes a wave's difficulty factors and the duel's verdict from the arguments alone, keeping no
 * state between calls.
 */
#include "modes/duel/duel_rules.h"

#include <algorithm>
#include <cmath>

namespace {

// Each piece starts where the one before it ends.
constexpr float kAtWave7 = 6.27485f;
// 6.27485 times 1.5 to the 5th, so the curve has no jump at wave 12. Changing a rate or a boundary
// means recomputing the constants after it.
constexpr float kAtWave12 = 47.649643f;
constexpr float kAtWave16 = 446.90152f;
constexpr int kLastFasterWave = 4;

}  // namespace

float WaveHealthMultiplier(int waveIndex) {
    const auto w = static_cast<float>(waveIndex);
    if (waveIndex <= 6) return std::pow(1.3f, w);
    if (waveIndex <= 11) return kAtWave7 * std::pow(1.5f, w - 7);
    if (waveIndex <= 15) return kAtWave12 * std::pow(1.75f, w - 12);
    return kAtWave16 * std::pow(2.0f, w - 16);
}

float WaveSpawnRateMultiplier(int waveIndex) {
    // Negative waves count as 0 and give 1; wave 4 and later give about 0.823.
    return std::pow(1.05f, -static_cast<float>(std::clamp(waveIndex, 0, kLastFasterWave)));
}

DuelResult DecideDuel(float playerScore, float opponentScore, int playerHealth, int opponentHealth) {
    if (playerHealth > 0 && opponentHealth > 0) return {playerScore > opponentScore, {}};
    // At least one plane is at 0 or less here; equal healths, such as 0 and 0, go against the
    // player.
    if (opponentHealth < playerHealth) return {true, {.opponentLost = true}};
    return {false, {.playerLost = true}};
}
