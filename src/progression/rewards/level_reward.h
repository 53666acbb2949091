#pragma once

#include <string>
#include <vector>

// Some cards of one feature. The key is that of its card counter in the save.
struct CardRewardInformation {
    std::string key;
    int amount = 0;

    bool operator==(const CardRewardInformation&) const = default;
};

using CardRewards = std::vector<CardRewardInformation>;

int Distribute(int total, int parts, int part);  // one even share; the remainder goes to the first parts
int TotalCards(const CardRewards& cards);
CardRewards MergedByKey(const CardRewards& cards);  // in the order of each key's first entry
void GrantCards(const CardRewards& cards);

// What a campaign level pays, or a part of that.
struct LevelReward {
    int level = 0;
    CardRewards cardRewardInformations;
    int gemAmount = 0;

    bool IsEmpty() const { return gemAmount <= 0 && cardRewardInformations.empty(); }
};

// A level's reward shared out between its bosses and its end.
struct SplitLevelReward {
    int level = 0;
    std::vector<LevelReward> progressRewards;  // by stage; empty ones at the end are left out
    LevelReward eolReward;
};

SplitLevelReward SplitReward(const LevelReward& whole);
