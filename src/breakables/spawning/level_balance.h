#pragma once

// The arithmetic that fits a campaign level's balls to the player.

// Balls are never trivial for the player's fire, and late in the campaign never hopeless.
float HealthFittedToPlayer(float baseHealth, float playerDamagePerSec, int levelIndex);

// Each upgrade bought since the level was first started moves its health factor from `levelFactor` towards 1.
float EaseFactor(float levelFactor, int easeType, int upgradesBought);

// What some tiers get on top at some levels, shared between more health and denser spawns.
float TierBoost(int levelIndex, int tier);
