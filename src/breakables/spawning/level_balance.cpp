/*
 * Pure functions that set limits and factors for ball health from the player's damage, upgrades
 * and level.
 */
#include "breakables/spawning/level_balance.h"

#include "engine/math/numbers.h"

namespace {
constexpr float kMinHealthInDamage = 1.1f;
constexpr float kMaxHealthInDamage = 3;
constexpr int kFirstCappedLevel = 75;
}  // namespace

float HealthFittedToPlayer(float baseHealth, float playerDamagePerSec, int levelIndex) {
    // At 100 damage a second, health is at least 110 and, from index 75, at most 300.
    const float floored = std::max(baseHealth, kMinHealthInDamage * playerDamagePerSec);
    return levelIndex < kFirstCappedLevel ? floored : std::min(floored, kMaxHealthInDamage * playerDamagePerSec);
}

float EaseFactor(float levelFactor, int easeType, int upgradesBought) {
    const float upgradesToNeutral = easeType == 1 ? 5 : 8;
    // For type 1 a factor of 1.5 falls by 0.1 per upgrade: five give 1, and ten would give 0.5 but
    // stop at 0.9.
    return Clamp(levelFactor - (levelFactor - 1) / upgradesToNeutral * static_cast<float>(upgradesBought), 0.9f, 1.5f);
}

float TierBoost(int levelIndex, int tier) {
    const bool late = levelIndex >= 44;
    // Only indexes 8 to 10 and those from 44 on can be boosted.
    if (!late && (levelIndex < 8 || levelIndex > 10)) return 1;
    if (tier == 15) return 1.35f;
    if (tier == 22) return 1.2f;
    if (tier == 31 && late) return levelIndex < 74 ? 1.1f : 1.15f;
    return 1;
}
