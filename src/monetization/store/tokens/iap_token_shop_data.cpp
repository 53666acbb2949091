/*
 * Draws random offers from the configured groups, converts drawn offers and lists of offer
 * positions to JSON text and back, and works out how much a reward pays. The panel saves that text
 * and reads it in a later session, so the key names used for writing and for reading must stay the
 * same.
 */
#include "monetization/store/tokens/iap_token_shop_data.h"

#include <algorithm>

#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/storage/json.h"

namespace {

constexpr int kMostCoinCosts = 5;

template <class T>
Json ArrayOf(const std::vector<T>& values) {
    std::vector<Json> items(values.begin(), values.end());
    return Json::Array(std::move(items));
}

}  // namespace

Json TokenShopOffer::ToJson() const {
    std::vector<Json> items;
    for (const TokenShopReward& reward : rewards) items.push_back(reward.ToJson());
    return Json::Object({{"rewards", Json::Array(std::move(items))}, {"tokenPrice", tokenPrice}});
}

TokenShopOffer TokenShopOffer::FromJson(const Json& json) {
    TokenShopOffer offer;
    for (const Json& reward : json["rewards"].Items()) offer.rewards.push_back(TokenShopReward::FromJson(reward));
    offer.tokenPrice = json["tokenPrice"].Int(1);
    return offer;
}

std::vector<TokenShopOffer> IAPTokenShopData::GetRandomOffersForShop() const {
    std::vector<TokenShopOffer> drawn;
    for (std::size_t index = 0; index < offerGroups.size(); ++index) {
        const TokenShopOfferGroup& group = offerGroups[index];
        if (group.offers.empty()) {
            Log::Error("[IAPTokenShopData] Group {} has no offers!", index);
            // An empty group is left out without a gap, so a position in the result need not equal
            // the group's index: with group 0 empty, group 1's offer comes first.
            continue;
        }
        TokenShopOffer offer = group.offers.at(static_cast<std::size_t>(Random().Int(0, Count(group.offers))));
        // The group's price replaces the offer's own, on the drawn copy only; the group data stays
        // as it was.
        offer.tokenPrice = group.tokenPrice;
        drawn.push_back(std::move(offer));
    }
    return drawn;
}

std::optional<TokenShopOffer> IAPTokenShopData::GetRandomOfferByTokenPrice(int tokenPrice) const {
    const auto group = std::ranges::find(offerGroups, tokenPrice, &TokenShopOfferGroup::tokenPrice);
    if (group == offerGroups.end() || group->offers.empty()) return std::nullopt;
    return group->offers.at(static_cast<std::size_t>(Random().Int(0, Count(group->offers))));
}

std::string OffersToText(const std::vector<TokenShopOffer>& offers) {
    std::vector<Json> items;
    for (const TokenShopOffer& offer : offers) items.push_back(offer.ToJson());
    return Json::Object({{"offers", Json::Array(std::move(items))}}).Dump();
}

std::optional<std::vector<TokenShopOffer>> OffersFromText(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    // A well-formed empty list gives an empty vector, not nullopt, so the caller can tell a broken
    // text from a draw without offers.
    if (!json || !json->IsObject()) return std::nullopt;
    std::vector<TokenShopOffer> offers;
    for (const Json& offer : (*json)["offers"].Items()) offers.push_back(TokenShopOffer::FromJson(offer));
    return offers;
}

std::string IndicesToText(const std::vector<int>& indices) {
    return Json::Object({{"values", ArrayOf(indices)}}).Dump();
}

std::vector<int> IndicesFromText(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    std::vector<int> indices;
    if (!json || !json->IsObject()) return indices;
    for (const Json& index : (*json)["values"].Items()) indices.push_back(index.Int(-1));
    return indices;
}

float TokenRewardAmount(const TokenShopReward& reward, float averageUpgradeCost) {
    // A coin amount counts upgrade costs, held between 1 and 5: at an average of 200, an amount of
    // 3 pays 600 and 8 pays 1000. Zero or less skips the clamp, which would turn it into 1, and is
    // returned as it is.
    if (reward.itemType == ItemType::Coin && reward.amount > 0)
        return averageUpgradeCost * static_cast<float>(std::clamp(reward.amount, 1, kMostCoinCosts));
    return static_cast<float>(reward.amount);
}
