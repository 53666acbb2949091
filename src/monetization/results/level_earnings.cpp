/*
 * Turns the facts of a finished run into whole coins and trophies, and draws the gems a lost run
 * pays.
 */
#include "monetization/results/level_earnings.h"

#include <limits>

#include "engine/math/numbers.h"
#include "engine/math/random.h"

namespace {

constexpr float kIncomePerUpgrade = 0.02f;
constexpr float kMostIncome = 2;
constexpr float kLossShare = 0.8f;
constexpr float kLeastBeginnerCoins = 10;
constexpr float kLeastShare = 0.1f;
constexpr float kFirstWinCoins = 30;
constexpr float kFirstLossCoins = 5;
constexpr int kWinTrophies = 8;
constexpr int kLateLossTrophies = 1;

}  // namespace

float LevelEarnings::Coins() const {
    const float income = Clamp(1 + kIncomePerUpgrade * incomeLevel, 0, kMostIncome);
    // Income adds 2% per upgrade level, up to double at level 50. A loss halfway through with
    // income level 10, a maximum of 1000 and 100 coins picked up gives 1.2 * 0.8 * 0.5 * 1000 -
    // 100 = 380.
    float coins = income * ((won ? 1 : kLossShare) * progress * maxCoinForLevel * coinMultiplier) - droppedCoins;
    if (firstEnter) coins = won ? kFirstWinCoins : kFirstLossCoins;
    const float least = level < kBeginnerLevels ? kLeastBeginnerCoins : kLeastShare * maxCoinForLevel;
    return std::floor(Clamp(coins, least, std::numeric_limits<float>::max()));
}

int LevelEarnings::Trophies() const {
    if (won) return kWinTrophies;
    return progress > 0.5f ? kLateLossTrophies : 0;
}

int DrawConsolationGems(int closingGems, int alreadyGiven) {
    const int cap = closingGems / 2;
    if (alreadyGiven >= cap) return 0;
    // For 80 closing gems the cap is 40 and the draw is bounded by 5 and 8; with 37 already given,
    // at most 3 remain.
    return std::min(Random().Int(CeilToInt(cap / 8.0), CeilToInt(cap / 5.0)), cap - alreadyGiven);
}
