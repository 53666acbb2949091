/*
 * Converts a store reward to JSON and back, with the same four keys on both sides.
 */
#include "monetization/store/store_reward.h"

#include "engine/storage/json.h"

namespace {

template <class T>
Json ArrayOf(const std::vector<T>& values) {
    // The range constructor turns each value into a Json item.
    std::vector<Json> items(values.begin(), values.end());
    return Json::Array(std::move(items));
}

}  // namespace

Json StoreReward::ToJson() const {
    // The type is stored as its number, so reordering ItemType would change what stored rewards
    // mean.
    return Json::Object({{"itemType", static_cast<int>(itemType)},
                         {"amount", amount},
                         {"cardKeys", ArrayOf(cardKeys)},
                         {"cardAmounts", ArrayOf(cardAmounts)}});
}

StoreReward StoreReward::FromJson(const Json& json) {
    StoreReward reward;
    reward.itemType = ItemType{json["itemType"].Int(0)};
    reward.amount = json["amount"].Int(0);
    for (const Json& key : json["cardKeys"].Items()) reward.cardKeys.push_back(key.String(""));
    // An empty list stays empty, so IsCards gives the same answer after a round trip.
    for (const Json& amount : json["cardAmounts"].Items()) reward.cardAmounts.push_back(amount.Int(0));
    return reward;
}
