/*
 * Describes each product of the shop from two sources: a compiled table for its name, store id and
 * type, and a JSON asset for the amounts it contains. Reads of the table go through ListingOf,
 * which takes the enum value as an index and throws outside the table. The way back, from a store
 * id to a product, rebuilds the id of one product after another and compares, so both directions
 * share one formula.
 */
#include "monetization/store/iap_product.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace {

using enum ProductType;

struct Listing {
    // Also the key of the product's entry in the store_products data, so the two must be renamed
    // together.
    const char* name;
    // Ends both the store id and the title's text key, so changing it changes the id that
    // FindProduct recognises.
    const char* suffix;
    // Also picks the middle part of the store id: a product that changes its type changes its id
    // too.
    ProductType type;
};

// In the order of IAPProduct.
constexpr std::array<Listing, kProductCount> kListings{{
    {"NoRewardedVideo", "no_rewarded_video", NonConsumable},
    {"Gems120", "gems_120", Consumable},
    {"Gems600", "gems_600", Consumable},
    {"Gems1800", "gems_1800", Consumable},
    {"Gems3600", "gems_3600", Consumable},
    {"Gems6000", "gems_6000", Consumable},
    {"Gems12000", "gems_12000", Consumable},
    {"ReviveSkipIt10", "revive_skip_it_10", Consumable},
    {"ReviveSkipIt30", "revive_skip_it_30", Consumable},
    {"ReviveSkipIt100", "revive_skip_it_100", Consumable},
    {"StarterPack", "starter_pack", NonConsumable},
    {"PremiumPack", "premium_pack", NonConsumable},
    {"NoForcedAds", "no_forced_ads", NonConsumable},
    {"SuperRevive", "super_revive", Consumable},
    {"ShotgunPack", "shotgun_pack", Consumable},
    {"ShieldPack", "shield_pack", Consumable},
    {"ElectricityPack", "electricity_pack", Consumable},
    {"SniperPack", "sniper_pack", Consumable},
    {"CurveLaserPack", "curve_laser_pack", Consumable},
    {"SawBladePack", "saw_blade_pack", Consumable},
    {"DroneFirstBundlePack", "drone_first_bundle_pack", NonConsumable},
    {"DroneSecondBundlePack", "drone_second_bundle_pack", NonConsumable},
    {"SeasonPass", "seasonpass", Consumable},
    {"SpaceVault", "spacevault", Consumable},
    {"EndlessRewardTier1", "endless_reward_tier_1", Consumable},
    {"EndlessRewardTier2", "endless_reward_tier_2", Consumable},
    {"EndlessRewardTier3", "endless_reward_tier_3", Consumable},
    {"EndlessRewardTier4", "endless_reward_tier_4", Consumable},
    {"EndlessRewardTier5", "endless_reward_tier_5", Consumable},
    {"EndlessRewardTier6", "endless_reward_tier_6", Consumable},
    {"EndlessRewardTier7", "endless_reward_tier_7", Consumable},
    {"EndlessRewardTier8", "endless_reward_tier_8", Consumable},
    {"NORV24H", "24h_no_rewarded_ad", Consumable},
    {"NORV72H", "72h_no_rewarded_ad", Consumable},
}};

const Listing& ListingOf(IAPProduct product) {
    const auto index = static_cast<std::size_t>(product);
    // A negative value becomes a huge unsigned index, so this one test covers both ends of the
    // table.
    if (index >= kListings.size()) throw std::out_of_range(fmt::format("product {} is not sold", index));
    return kListings[index];
}

}  // namespace

namespace IAPProductExtensions {

std::string GetId(IAPProduct product) {
    const Listing& listing = ListingOf(product);
    // Gems120 gets an id that ends in "consumable.gems_120", StarterPack one that ends in
    // "nonconsumable.starter_pack".
    return fmt::format("game.quarnel.zolvane.{}.{}", listing.type == Consumable ? "consumable" : "nonconsumable",
                       listing.suffix);
}

// Compares the whole id, so a known suffix behind the wrong type part is not found. An unknown id
// gives nullopt here, where GetIAPProductEnum throws.
std::optional<IAPProduct> FindProduct(std::string_view productId) {
    for (int index = 0; index < kProductCount; ++index) {
        if (GetId(IAPProduct{index}) == productId) return IAPProduct{index};
    }
    return std::nullopt;
}

IAPProduct GetIAPProductEnum(std::string_view productId) {
    if (const auto product = FindProduct(productId)) return *product;
    throw std::invalid_argument(fmt::format("Unknown IAP product ID: {}", productId));
}

const char* NameOf(IAPProduct product) {
    return ListingOf(product).name;
}

std::string TitleKey(IAPProduct product) {
    return fmt::format("Checkout.{}", ListingOf(product).suffix);
}

ProductType TypeOf(IAPProduct product) {
    return ListingOf(product).type;
}

ProductContents ContentsOf(IAPProduct product) {
    const Json& data = Assets::Data("store_products")[NameOf(product)];
    // An absent amount reads as 0, and an absent drone list as an empty one.
    return {.gems = data["gems"].Int(0),
            .coins = data["coins"].Int(0),
            .bossCells = data["bossCells"].Int(0),
            .reviveTokens = data["reviveTokens"].Int(0),
            .noRvHours = data["noRvHours"].Int(0),
            .droneIds = data.Has("droneIds") ? data["droneIds"].Ints() : std::vector<int>(),
            .cardsPerDrone = data["cardsPerDrone"].Int(0)};
}

bool IsGemPack(IAPProduct product) {
    // Relies on the gem packs standing side by side in IAPProduct: a product inserted between
    // Gems120 and Gems12000 would count as a gem pack.
    return product >= IAPProduct::Gems120 && product <= IAPProduct::Gems12000;
}

}  // namespace IAPProductExtensions
