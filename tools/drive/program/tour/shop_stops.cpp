// The shop tab, the offers that the menu pushes, the reward chain and the token shop.
#include "drive/program/tour/tour.h"
#include "drive/screen.h"
#include "engine/storage/json.h"
#include "monetization/ads/ads_control_manager.h"

namespace {

using namespace Tour;

// Used as a `prepare`, so the record is in place before the game launches. The delay of 45 seconds
// also sets how far AskForInterstitial has to move the clock.
void WithForcedAds(Driver& game) {
    game.SetRemote("AdFrequencyConfiguration", Json::Object({{"delayInSecondsBetweenInterstitialAds", 45}}));
}

// The switches below share this and differ only in the record they name.
void SwitchOn(Driver& game, const char* record) {
    game.SetRemote(record, Json::Object({{"isEnabled", true}}));
}

void WithRewardChain(Driver& game) {
    SwitchOn(game, "EndlessRewardEnabled");
}

void WithTokenShop(Driver& game) {
    SwitchOn(game, "PurchaseStoreEnabled");
}

// The stops that use this expect the HourlyWithNoForced layout, which is why forced ads are
// configured along with the hourly offers.
void WithHourlyPasses(Driver& game) {
    WithForcedAds(game);
    SwitchOn(game, "LimitedTimeRVOffersEnabled");
}

// Free rewards for the next 20 hours, bought earlier.
void WithRunningPass(Driver& game) {
    WithHourlyPasses(game);
    // The end is counted from the driver's own clock, so the pass has 20 hours left whatever the
    // date of the run.
    game.Set(AdsControlManager::NO_RV_END_TIME_KEY, game.clock.TrueUtc().AddHours(20));
}

// As a run ends with an interstitial due.
void AskForInterstitial(Driver& game) {
    // One minute is longer than the 45 seconds that WithForcedAds sets between interstitials. If
    // that delay were raised above 60 seconds, this step would have to grow with it.
    game.clock.Advance(TimeSpan::FromMinutes(1));
    // The callback ignores the outcome, since the stops look at the offer that comes up.
    AdsControlManager::Instance()->ShowInterstitial(&*AdsControlManager::Instance(), [](bool) {});
}

// As shipped: a player who has bought no gems yet is offered twice as many.
void WithFirstPurchaseBonus(Driver& game) {
    SwitchOn(game, "FirstPurchaseBonusGem");
}

// Down the shop's list, as a player scrolls, until that offer is in the middle of the screen.
Step ScrollTo(std::string offer) {
    return [offer](Driver& game) {
        // Half a second on each side gives the list time to come to rest: the controls are looked
        // up after the first, and the stop goes on after the second. If no control matches, the
        // loop scrolls nothing and raises no error; the stop's `shows` decides.
        game.Step(0.5f);
        for (const Ref<PointerTarget>& buy : Screen::ControlsAt(offer + "/Buy")) Screen::ScrollIntoView(*buy);
        game.Step(0.5f);
    };
}

// Until the drone offers of that layout fill the screen.
Step ShowDroneOffers(const std::string& layout) {
    // The bundle's buy button stands for the whole block: "Drones/Plain" scrolls to
    // "Drones/Plain/DroneFirstBundlePack/Buy".
    return ScrollTo(layout + "/DroneFirstBundlePack");
}

// The chain moves up for a second after each frame is taken, and ignores taps meanwhile; pickups fly.
void LetItSettle(Driver& game) {
    // One second for the chain's move and half a second to spare.
    game.Step(1.5f);
}

// The panel that shows the cards of a reward, if it came up.
void CloseTheCards(Driver& game) {
    // The panel needs time to come up before it is asked for; without this wait CanTap could
    // answer too early, and the panel would be left open over the chain.
    LetItSettle(game);
    // A reward may bring no panel, so its absence is not an error.
    if (game.CanTap("CardPanel/Window/Body/OK")) game.Tap("CardPanel/Window/Body/OK");
    LetItSettle(game);
}

// Claims three free frames in a row, after which reward_chain_paid looks for the paid one. The
// path is the same each time, so the chain has to move up before the next claim; the waits in
// CloseTheCards see to that.
void TakeTheFreeFrames(Driver& game) {
    for (int frame = 0; frame < 3; ++frame) {
        game.TapWhenReady("ChainFreeFrame/Claim");
        CloseTheCards(game);
    }
}

// With both packs saved as owned, the launch stops use them to reach later offers: NoRvOffer with
// these two, DroneReminder with no_rewarded_video and a purchased drone as well. The array has to
// stand above kShop, whose initialiser copies its entries.
const std::pair<std::string, Save::Value> kBothPacksOwned[] = {
    {"purchased_game.quarnel.zolvane.nonconsumable.starter_pack", 1},
    {"purchased_game.quarnel.zolvane.nonconsumable.premium_pack", 1},
};

// The offer stops at From::Launch need the pop-up that comes with the menu, so the bot must not
// clear the way for them. What is saved picks the offer: LevelIndex 3 alone brings PremiumOffer,
// and showPremiumOfferPopUp at 0 brings StarterOffer in its place.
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
    {.name = "shop_gems_first_purchase",
     .shows = "Gems3600/FirstAmount",
     .save = {{"LevelIndex", 3}},
     .prepare = WithFirstPurchaseBonus,
     .steps = {"Buttons/Shop", ScrollTo("Gems/Plain/Tiles/Gems3600")}},
    {.name = "shop_drones",
     .shows = "Drones/Plain",
     .save = {{"LevelIndex", 3}},
     .steps = {"Buttons/Shop", ShowDroneOffers("Drones/Plain")}},
    {.name = "shop_drones_forced_ads",
     .shows = "Drones/WithNoForcedAds",
     .save = {{"LevelIndex", 3}},
     .prepare = WithForcedAds,
     .steps = {"Buttons/Shop", ShowDroneOffers("Drones/WithNoForcedAds")}},
    {.name = "shop_pack_cards",
     .shows = "CardPanel",
     .save = {{"LevelIndex", 3}},
     .steps = {"Buttons/Shop", "ShowCards"}},
    {.name = "offer_premium_pack",
     .shows = "PremiumOffer",
     .save = {{"LevelIndex", 3}},
     .from = From::Launch,
     .wait = 1},
    {.name = "offer_premium_pack_forced_ads",
     .shows = "PremiumOfferWithNoForcedAds",
     .save = {{"LevelIndex", 3}},
     .prepare = WithForcedAds,
     .from = From::Launch,
     .wait = 1},
    {.name = "offer_starter_pack",
     .shows = "StarterOffer",
     .save = {{"LevelIndex", 3}, {"showPremiumOfferPopUp", 0}},
     .from = From::Launch,
     .wait = 1},
    {.name = "offer_starter_pack_forced_ads",
     .shows = "StarterOfferWithNoForcedAds",
     .save = {{"LevelIndex", 3}, {"showPremiumOfferPopUp", 0}},
     .prepare = WithForcedAds,
     .from = From::Launch},
    {.name = "offer_pack_cards",
     .shows = "CardPanel",
     .save = {{"LevelIndex", 3}},
     .from = From::Launch,
     .steps = {"PremiumOffer/Window/Body/PremiumPack/Contents/Cards/ShowCards"}},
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
     .shows = "ChampionsRushOffer/Window/Body/Continue",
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
    {.name = "reward_chain_paid",
     .shows = "ChainPaidFrame/Buy",
     .save = {{"LevelIndex", 3}},
     .prepare = WithRewardChain,
     .steps = {"RewardChainButton", TakeTheFreeFrames}},
    {.name = "token_shop",
     .shows = "TokenShop",
     .save = {{"LevelIndex", 3}, {"IAPTokenManager_TokenCount", 3}},
     .prepare = WithTokenShop,
     .steps = {"TokenShopButton"}},
    {.name = "token_shop_offer_taken",
     .shows = "TokenOffer/Taken",
     .save = {{"LevelIndex", 3}, {"IAPTokenManager_TokenCount", 4}},
     .prepare = WithTokenShop,
     .steps = {"TokenShopButton", "TokenOffer/Buy", CloseTheCards}},
});

}  // namespace
