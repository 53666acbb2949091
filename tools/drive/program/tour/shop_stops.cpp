// The shop tab, the offers that the menu pushes, the reward chain and the token shop.
#include "drive/program/tour/tour.h"
#include "engine/storage/json.h"
#include "monetization/ads/ads_control_manager.h"

namespace {

using namespace Tour;

void WithForcedAds(Driver& game) {
    game.SetRemote("AdFrequencyConfiguration", Json::Object({{"delayInSecondsBetweenInterstitialAds", 45}}));
}

void SwitchOn(Driver& game, const char* record) {
    game.SetRemote(record, Json::Object({{"isEnabled", true}}));
}

void WithRewardChain(Driver& game) {
    SwitchOn(game, "EndlessRewardEnabled");
}

void WithTokenShop(Driver& game) {
    SwitchOn(game, "PurchaseStoreEnabled");
}

void WithHourlyPasses(Driver& game) {
    WithForcedAds(game);
    SwitchOn(game, "LimitedTimeRVOffersEnabled");
}

// Free rewards for the next 20 hours, bought earlier.
void WithRunningPass(Driver& game) {
    WithHourlyPasses(game);
    game.Set(AdsControlManager::NO_RV_END_TIME_KEY, game.clock.TrueUtc().AddHours(20));
}

// As a run ends with an interstitial due.
void AskForInterstitial(Driver& game) {
    game.clock.Advance(TimeSpan::FromMinutes(1));
    AdsControlManager::Instance()->ShowInterstitial(&*AdsControlManager::Instance(), [](bool) {});
}

const std::pair<std::string, Save::Value> kBothPacksOwned[] = {
    {"purchased_game.quarnel.zolvane.nonconsumable.starter_pack", 1},
    {"purchased_game.quarnel.zolvane.nonconsumable.premium_pack", 1},
};

const Area kShop({
    {.name = "shop", .shows = "ShopPage/Offers", .save = {{"LevelIndex", 3}}, .steps = {"Buttons/Shop"}},
    {.name = "shop_forced_ads",
     .shows = "Gems/WithNoForcedAds",
     .save = {{"LevelIndex", 3}},
     .prepare = WithForcedAds,
     .steps = {"Buttons/Shop"}},
    {.name = "shop_hourly_passes",
     .shows = "NoAds/HourlyWithNoForced",
     .save = {{"LevelIndex", 1}},
     .prepare = WithHourlyPasses,
     .steps = {"Buttons/Shop"}},
    {.name = "shop_pass_running",
     .shows = "HourlyWithNoForced/PassLeft",
     .save = {{"LevelIndex", 1}},
     .prepare = WithRunningPass,
     .steps = {"Buttons/Shop"},
     .wait = 1.5f},
    {.name = "shop_pack_cards",
     .shows = "CardPanel",
     .save = {{"LevelIndex", 3}},
     .steps = {"Buttons/Shop", "ShowCards"}},
    {.name = "offer_premium_pack",
     .shows = "PremiumOffer",
     .save = {{"LevelIndex", 3}},
     .from = From::Launch,
     .wait = 1},
    {.name = "offer_starter_pack_forced_ads",
     .shows = "StarterOfferWithNoForcedAds",
     .save = {{"LevelIndex", 3}, {"showPremiumOfferPopUp", 0}},
     .prepare = WithForcedAds,
     .from = From::Launch},
    {.name = "offer_no_ads",
     .shows = "NoRvOffer",
     .save = {{"LevelIndex", 3}, kBothPacksOwned[0], kBothPacksOwned[1]},
     .from = From::Launch},
    {.name = "offer_drone_upgrade",
     .shows = "DroneReminder",
     .save = {{"LevelIndex", 8},
              {"ChampionsRushOfferShown", 1},
              {"Drone_0_IsPurchased", 1},
              {"Drone_0_CardCount", 500},
              {"Gem_Amount", 5000.0f},
              kBothPacksOwned[0],
              kBothPacksOwned[1],
              {"purchased_game.quarnel.zolvane.nonconsumable.no_rewarded_video", 1}},
     .from = From::Launch},
    // Its ways out come back after a moment.
    {.name = "offer_race",
     .shows = "ChampionsRushOffer",
     .save = {{"LevelIndex", 7}},
     .from = From::Launch,
     .wait = 2},
    {.name = "offer_no_ads_button", .shows = "NoAdsOffer", .steps = {"NoAdsButton"}},
    {.name = "offer_no_ads_button_forced_ads",
     .shows = "NoAdsOfferWithNoForcedAds",
     .prepare = WithForcedAds,
     .steps = {"NoAdsButton"}},
    {.name = "offer_no_forced_ads",
     .shows = "NoForcedAdsOffer",
     .prepare = WithForcedAds,
     .steps = {AskForInterstitial}},
    {.name = "offer_no_ads_purchase",
     .shows = "NoAdsPurchase",
     .prepare = WithForcedAds,
     .steps = {AskForInterstitial, "NoForcedAdsOffer/Window/Body/Options"}},
    {.name = "reward_chain",
     .shows = "RewardChain",
     .save = {{"LevelIndex", 3}},
     .prepare = WithRewardChain,
     .steps = {"RewardChainButton"}},
    {.name = "token_shop",
     .shows = "TokenShop",
     .save = {{"LevelIndex", 3}, {"IAPTokenManager_TokenCount", 3}},
     .prepare = WithTokenShop,
     .steps = {"TokenShopButton"}},
});

}  // namespace
