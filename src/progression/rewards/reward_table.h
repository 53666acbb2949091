#pragma once

#include <functional>
#include <string_view>

#include "progression/rewards/level_reward.h"

// Reads the level reward table. Its first column is the level index; the others are known by their names: "Given Gem",
// "A_<ability>", "U_<ultimate>", "M_<module id>", and "D_...", which stands for `droneCardsAt(level)`.
std::vector<LevelReward> ParseRewardTable(std::string_view csv, const std::function<CardRewards(int)>& droneCardsAt);

// Reads lines of "levels since the purchase, cards". Element k is for a difference of k + 1.
std::vector<int> ParseDroneCardTable(std::string_view csv);
int GetDroneCardRewardAmount(const std::vector<int>& droneCardTable, int levelsSincePurchase);
