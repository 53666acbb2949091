#pragma once

#include <string>
#include <vector>

#include "core/economy/item_type.h"

class Json;

// A reward of the reward chain or the token shop: a currency, or cards when `cardAmounts` is not empty. A coin amount
// counts in average plane-upgrade costs. The card keys are only shown: the cards go to features drawn at random.
struct StoreReward {
    ItemType itemType = ItemType::Coin;
    int amount = 0;
    std::vector<std::string> cardKeys;
    std::vector<int> cardAmounts;

    bool IsCards() const { return !cardAmounts.empty(); }
    Json ToJson() const;
    static StoreReward FromJson(const Json& json);  // what is missing takes its default
};
