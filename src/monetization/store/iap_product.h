#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/purchase_service.h"

// Everything that the game sells for money.
// clang-format off
enum class IAPProduct {
    NoRewardedVideo,
    Gems120, Gems600, Gems1800, Gems3600, Gems6000, Gems12000,
    ReviveSkipIt10, ReviveSkipIt30, ReviveSkipIt100,
    StarterPack, PremiumPack,
    NoForcedAds,
    SuperRevive,
    ShotgunPack, ShieldPack, ElectricityPack, SniperPack, CurveLaserPack, SawBladePack,
    DroneFirstBundlePack, DroneSecondBundlePack,
    SeasonPass,
    SpaceVault,
    EndlessRewardTier1, EndlessRewardTier2, EndlessRewardTier3, EndlessRewardTier4,
    EndlessRewardTier5, EndlessRewardTier6, EndlessRewardTier7, EndlessRewardTier8,
    NORV24H, NORV72H,
};
// clang-format on

inline constexpr int kProductCount = static_cast<int>(IAPProduct::NORV72H) + 1;

// The amounts in a product, from data/store_products.json. Empty for one that its own feature grants.
struct ProductContents {
    int gems = 0;
    int coins = 0;
    int bossCells = 0;
    int reviveTokens = 0;
    int noRvHours = 0;
    std::vector<int> droneIds;
    int cardsPerDrone = 0;
};

namespace IAPProductExtensions {

std::string GetId(IAPProduct product);                     // the store's id
IAPProduct GetIAPProductEnum(std::string_view productId);  // throws for an unknown id
std::optional<IAPProduct> FindProduct(std::string_view productId);

const char* NameOf(IAPProduct product);
std::string TitleKey(IAPProduct product);
ProductType TypeOf(IAPProduct product);
ProductContents ContentsOf(IAPProduct product);
bool IsGemPack(IAPProduct product);

}  // namespace IAPProductExtensions
