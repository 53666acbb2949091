#pragma once

#include <optional>
#include <string>
#include <vector>

#include "monetization/store/store_reward.h"

class Json;

using TokenShopReward = StoreReward;

struct TokenShopOffer {
    std::vector<TokenShopReward> rewards;
    int tokenPrice = 1;  // the group's, once drawn

    Json ToJson() const;
    static TokenShopOffer FromJson(const Json& json);
};

struct TokenShopOfferGroup {
    int tokenPrice = 1;
    std::vector<TokenShopOffer> offers;
};

// The token shop's offers, in groups of one price each; the shop shows one offer of every group.
struct IAPTokenShopData {
    std::vector<TokenShopOfferGroup> offerGroups;

    std::vector<TokenShopOffer> GetRandomOffersForShop() const;
    std::optional<TokenShopOffer> GetRandomOfferByTokenPrice(int tokenPrice) const;
};

// The drawn offers under "IAPTokenShop_CurrentOffers", and the taken ones under "IAPTokenShop_PurchasedOffers".
std::string OffersToText(const std::vector<TokenShopOffer>& offers);
std::optional<std::vector<TokenShopOffer>> OffersFromText(std::string_view text);  // none for a broken text
std::string IndicesToText(const std::vector<int>& indices);
std::vector<int> IndicesFromText(std::string_view text);  // empty for a broken text

// What a reward pays: coins in average upgrade costs, anything else as it stands.
float TokenRewardAmount(const TokenShopReward& reward, float averageUpgradeCost);
