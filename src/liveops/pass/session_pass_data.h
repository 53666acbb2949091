#pragma once

#include <memory>
#include <vector>

#include "core/economy/item_type.h"
#include "liveops/daily/daily_free_reward_data.h"

class Feature;

// One side of a pass level: a currency amount, or else cards.
struct SessionPassReward {
    ItemType itemType = ItemType::Coin;
    int amount = 0;
    std::vector<std::shared_ptr<Feature>> featureSOs;  // whose cards the slot shows
    std::vector<int> cardCounts;                       // not empty: a card reward

    bool IsEmpty() const { return amount <= 0 && cardCounts.empty(); }
    DailyFreeRewardData ToDailyFreeRewardData(bool isClaimed) const;
};

struct SessionPassLevel {
    int requiredXP = 0;  // cumulative
    SessionPassReward freeReward;
    SessionPassReward premiumReward;
};

// A season's track of levels.
struct SessionPassDataSO {
    int seasonDurationDays = 30;
    std::vector<SessionPassLevel> levels;

    int TotalLevels() const { return static_cast<int>(levels.size()); }
    int GetLevelForXP(int currentXP) const;  // how many levels are reached, in order
    float GetProgressForLevel(int currentXP, int level) const;
};
