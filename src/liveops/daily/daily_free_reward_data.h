#pragma once

#include "core/economy/item_type.h"
#include "progression/rewards/level_reward.h"

class Json;

// One slot of a row of rewards: an amount of a currency, or else cards. Paying it is its user's business.
struct DailyFreeRewardData {
    bool isClaimed = false;
    ItemType itemType = ItemType::Coin;
    float amount = 0;
    std::vector<std::string> cardKeys;
    std::vector<int> cardAmounts;  // one for each key

    static DailyFreeRewardData Of(ItemType itemType, float amount) { return {.itemType = itemType, .amount = amount}; }
    static DailyFreeRewardData Of(const CardRewards& cards);
    CardRewards Cards() const;

    Json ToJson() const;
    static DailyFreeRewardData FromJson(const Json& json);  // what is missing or damaged takes its default

    bool operator==(const DailyFreeRewardData&) const = default;
};

// A row of rewards as the save holds it.
struct DailyFreeRewardSerialized {
    std::vector<DailyFreeRewardData> dailyFreeRewardDatas;

    std::string ToText() const;
    static DailyFreeRewardSerialized FromText(std::string_view text);  // empty for an unreadable text
};
