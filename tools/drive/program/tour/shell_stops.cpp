// The splash, the menu's frame, the settings and the stand-in services.
#include "drive/program/tour/tour.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "monetization/store/iap_manager.h"

namespace {

void AsDeveloper(Driver& game) {
    game.developer = true;
}

void ShowAdvertisement(Driver& game) {
    game.services.showsAdScreen = true;
    game.services.ShowAd(AdFormat::RewardedVideo, [](AdOutcome) {});
}

// As a purchase starts: the checkout with a product's own name and price, over the store's wait.
void ShowCheckout(Driver& game) {
    game.services.showsCheckoutScreen = true;
    IAPManager::Instance()->Purchase(Assets::Data("store_catalogue").At("idPrefix").String() + "consumable.gems_600");
}

// A player far down the road, with every remote feature switched on: the menu at its most crowded.
void EverythingOn(Driver& game) {
    for (const char* record : {"SpaceVaultEnabled", "EndlessRewardEnabled", "PurchaseStoreEnabled"})
        game.SetRemote(record, Json::Object({{"isEnabled", true}}));
    game.SetRemote("AdFrequencyConfiguration", Json::Object({{"delayInSecondsBetweenInterstitialAds", 45}}));
}

const Tour::Area kShell({
    {.name = "splash", .shows = "Wordmark", .from = Tour::From::Splash, .wait = 0.15f},
    {.name = "menu", .shows = "FightPage"},
    {.name = "menu_everything", .shows = "FightPage", .save = {{"LevelIndex", 150}}, .prepare = EverythingOn},
    {.name = "settings", .shows = "PauseMenu", .steps = {"SettingsButton"}},
    {.name = "privacy", .shows = "PrivacyScreen/PopUp", .steps = {"SettingsButton", "Privacy"}},
    {.name = "pause", .shows = "PauseMenu", .steps = {Tour::StartLevel, "PauseButton"}},
    {.name = "advertisement", .shows = "PlaceholderAd/Page", .steps = {ShowAdvertisement}},
    {.name = "checkout", .shows = "TestCheckout/PopUp", .steps = {ShowCheckout}},
    {.name = "developer_debugger", .shows = "Debugger", .prepare = AsDeveloper, .steps = {"OpenDebugger"}},
    {.name = "developer_zph_debugger",
     .shows = "Debugger",
     .prepare = AsDeveloper,
     .steps = {"OpenDebugger", "ZPH Debugger"}},
    {.name = "developer_contextsdk_debugger",
     .shows = "Debugger",
     .prepare = AsDeveloper,
     .steps = {"OpenDebugger", "ContextSDK Debugger"}},
    {.name = "developer_rewards", .shows = "Developer/Rewards", .prepare = AsDeveloper, .steps = {"OpenRewards"}},
});

}  // namespace
