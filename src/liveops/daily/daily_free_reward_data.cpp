/*
 * Converts a row of rewards to JSON text for the save and back, filling gaps with defaults on the
 * way in. ToText calls ToJson for each slot, and FromText calls FromJson for each item of the
 * list. The field names written by one side must match those read by the other, or a stored value
 * comes back as its default.
 */
#include "liveops/daily/daily_free_reward_data.h"

#include "engine/math/numbers.h"
#include "engine/storage/json.h"

namespace {
constexpr const char* kListName = "dailyFreeRewardDatas";
}  // namespace

DailyFreeRewardData DailyFreeRewardData::Of(const CardRewards& cards) {
    DailyFreeRewardData data;
    for (const CardRewardInformation& card : cards) {
        data.cardKeys.push_back(card.key);
        data.cardAmounts.push_back(card.amount);
    }
    return data;
}

CardRewards DailyFreeRewardData::Cards() const {
    CardRewards cards;
    // Pairs the lists by position; at() throws when an amount is missing for a key.
    for (int i = 0; i < Count(cardKeys); ++i) cards.push_back({cardKeys[i], cardAmounts.at(i)});
    return cards;
}

Json DailyFreeRewardData::ToJson() const {
    return Json::Object({{"isClaimed", isClaimed},
                         {"itemType", static_cast<int>(itemType)},
                         {"amount", amount},
                         {"cardKeys", Json::Array({cardKeys.begin(), cardKeys.end()})},
                         {"cardAmounts", Json::Array({cardAmounts.begin(), cardAmounts.end()})}});
}

DailyFreeRewardData DailyFreeRewardData::FromJson(const Json& json) {
    DailyFreeRewardData data{.isClaimed = json["isClaimed"].Bool(false), .amount = json["amount"].Float(0)};
    const int type = json["itemType"].Int(0);
    // A number outside the enum keeps the default Coin instead of being cast to a value with no
    // name.
    if (type >= 0 && type < kItemTypeCount) data.itemType = static_cast<ItemType>(type);

    const std::vector<Json>& keys = json["cardKeys"].Items();
    const std::vector<Json>& amounts = json["cardAmounts"].Items();
    // The shorter list sets the length: three keys with two amounts give two cards, so Cards()
    // finds an amount for each key.
    for (int i = 0; i < std::min(Count(keys), Count(amounts)); ++i) {
        data.cardKeys.push_back(keys[i].String(""));
        data.cardAmounts.push_back(amounts[i].Int(0));
    }
    return data;
}

std::string DailyFreeRewardSerialized::ToText() const {
    Json list = Json::Array();
    for (const DailyFreeRewardData& data : dailyFreeRewardDatas) list.Push(data.ToJson());
    return Json::Object({{kListName, list}}).Dump();
}

DailyFreeRewardSerialized DailyFreeRewardSerialized::FromText(std::string_view text) {
    const Json json = Json::TryParse(text).value_or(Json());
    DailyFreeRewardSerialized row;
    for (const Json& item : json[kListName].Items())
        row.dailyFreeRewardDatas.push_back(DailyFreeRewardData::FromJson(item));
    return row;
}
