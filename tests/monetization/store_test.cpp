/*
 * Checks what the store sells, from the purchase call up to the buttons that the player taps. Most
 * tests buy something and compare the player's holdings before and after, so a missing, extra or
 * repeated grant shows up as a difference. The simulated store service decides how a checkout
 * ends, and can show a screen that waits for a CONFIRM tap. Other tests kill the game or reload
 * the scene around a purchase to prove that it is granted once. The last ones check which offers
 * stay visible, given the saved flags and the remote settings.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "content/monetization/purchase_frame.h"
#include "content/widgets/kit.h"
#include "core/economy/item.h"
#include "core/layers.h"
#include "core/menu/full_screen_message_controller.h"
#include "core/startup/network_time.h"
#include "engine/ui/transition.h"
#include "engine/ui/ui_rect.h"
#include "monetization/ads/ads_control_manager.h"
#include "monetization/store/iap_manager.h"
#include "monetization/store/offer_visibility.h"
#include "monetization/store/offers/pop_up_manager.h"
#include "progression/cards/feature.h"
#include "services/services.h"
#include "shell/menu_test.h"

namespace {

using enum IAPProduct;
using IAPProductExtensions::GetId;
using Holdings = std::map<std::string, int>;

class StoreTest : public MenuTest {
protected:
    static IAPManager& Store() { return *IAPManager::Instance(); }
    // The message panel covers the screen while a purchase is pending. Tests check it after each
    // outcome, since a panel left up would lock the player out.
    static bool IsBlocked() { return FullScreenMessageController::Instance()->messagePanel->ActiveSelf(); }
    static int Gems() { return TruncateToInt(Item(ItemType::Gem).Amount()); }

    // Everything that a product can give.
    static Holdings Held() {
        Holdings held;
        for (int type = 0; type < kItemTypeCount; ++type)
            held[NameOf(ItemType{type})] = TruncateToInt(Item(ItemType{type}).Amount());
        for (const auto& feature : AllFeatures()) {
            // Drone cards are counted for each drone, as in "Drone0", because the packs promise a
            // particular one. The other cards go into one sum, so a pack's 25 cards can be checked
            // without saying which they are.
            held[feature->Type() == CardType::DRONE ? "Drone" + feature->OriginalName() : "Cards"] +=
                feature->GetCardCount();
        }
        const AdsControlManager& ads = *AdsControlManager::Instance();
        held["NoRv"] = ads.IsOwnedNoRV();
        // An end time in the past gives a negative span, which counts as 0 hours. Rounding hides
        // the few frames that pass after a purchase, so slightly under 24 hours still reads as 24.
        held["Hours"] =
            std::max(0, RoundToInt((ads.NoRvEndTime() - NetworkTime::Instance()->DateTimeNow()).TotalHours()));
        return held;
    }

    // Returns just what changed. Both snapshots have the same names, so before.at finds each one,
    // and dropping the zero entries makes an empty result mean that nothing was granted.
    Holdings Buy(IAPProduct product) {
        const Holdings before = Held();
        Store().Purchase(GetId(product));
        game.StepFrames(5);
        Holdings gained = Held();
        for (auto& [name, amount] : gained) amount -= before.at(name);
        std::erase_if(gained, [](const auto& entry) { return entry.second == 0; });
        return gained;
    }

    // Offers on a canvas of their own, over the menu. `build` fills it before it is shown.
    static SceneObject& ShowOffers(const std::function<void(SceneObject&)>& build) {
        SceneObject& canvas = Canvas::CreateScreen("Offers", SortingLayers::Canvas).Object();
        // The group stays hidden while it is filled, so its components first become active
        // together, with the whole set of offers in place.
        auto group = Box(canvas, "Group").Fill().Hidden();
        build(group);
        group.Object().SetActive(true);
        return group;
    }

    void SetRemoteSwitch(const char* record, bool on) { game.SetRemote(record, Json::Object({{"isEnabled", on}})); }
    // The delay settles whether the shop treats forced ads as something to sell against: with 30
    // it does not, with 31 or more, as in the tests below, it does.
    void SetAdDelay(int seconds) {
        game.SetRemote("AdFrequencyConfiguration", Json::Object({{"delayInSecondsBetweenInterstitialAds", seconds}}));
    }
};

TEST_F(StoreTest, EveryProductGrantsWhatItShouldAndOnlyConsumablesDoSoAgain) {
    struct Case {
        IAPProduct product;
        std::string id;
        // The expected result of one purchase, in the names that Held uses. An empty grant means
        // that the product changes nothing Held counts, not that buying it has no effect.
        Holdings grant;
    };
    std::vector<Case> cases{
        {NoRewardedVideo, "nonconsumable.no_rewarded_video", {{"NoRv", 1}}},
        {Gems120, "consumable.gems_120", {{"Gem", 120}}},
        {Gems600, "consumable.gems_600", {{"Gem", 600}}},
        {Gems1800, "consumable.gems_1800", {{"Gem", 1800}}},
        {Gems3600, "consumable.gems_3600", {{"Gem", 3600}}},
        {Gems6000, "consumable.gems_6000", {{"Gem", 6000}}},
        {Gems12000, "consumable.gems_12000", {{"Gem", 12000}}},
        {ReviveSkipIt10, "consumable.revive_skip_it_10", {{"ReviveSkipIt", 3}}},
        {ReviveSkipIt30, "consumable.revive_skip_it_30", {{"ReviveSkipIt", 10}}},
        {ReviveSkipIt100, "consumable.revive_skip_it_100", {{"ReviveSkipIt", 30}}},
        {StarterPack, "nonconsumable.starter_pack", {{"Gem", 150}, {"Coin", 1500}, {"Cards", 25}}},
        {PremiumPack, "nonconsumable.premium_pack", {{"Gem", 2000}, {"BossCell", 15}, {"Cards", 145}}},
        {NoForcedAds, "nonconsumable.no_forced_ads", {}},
        {SuperRevive, "consumable.super_revive", {}},
        {ShotgunPack, "consumable.shotgun_pack", {{"Gem", 200}, {"Drone0", 20}}},
        {ShieldPack, "consumable.shield_pack", {{"Gem", 200}, {"Drone4", 20}}},
        {ElectricityPack, "consumable.electricity_pack", {{"Gem", 200}, {"Drone1", 20}}},
        {SniperPack, "consumable.sniper_pack", {{"Gem", 200}, {"Drone5", 20}}},
        {CurveLaserPack, "consumable.curve_laser_pack", {{"Gem", 200}, {"Drone2", 20}}},
        {SawBladePack, "consumable.saw_blade_pack", {{"Gem", 200}, {"Drone6", 20}}},
        {DroneFirstBundlePack,
         "nonconsumable.drone_first_bundle_pack",
         {{"Gem", 600}, {"Drone0", 20}, {"Drone4", 20}, {"Drone1", 20}}},
        {DroneSecondBundlePack,
         "nonconsumable.drone_second_bundle_pack",
         {{"Gem", 600}, {"Drone2", 20}, {"Drone5", 20}, {"Drone6", 20}}},
        {SeasonPass, "consumable.seasonpass", {}},
        {SpaceVault, "consumable.spacevault", {{"Gem", 200}}},
        {NORV24H, "consumable.24h_no_rewarded_ad", {{"Hours", 24}}},
        {NORV72H, "consumable.72h_no_rewarded_ad", {{"Hours", 72}}},
    };
    // The tiers follow one another in the enum, so tier 1 is value 24 and tier 8 is value 31.
    for (int tier = 1; tier <= 8; ++tier)
        cases.push_back({IAPProduct{23 + tier}, "consumable.endless_reward_tier_" + std::to_string(tier), {}});
    // A product added to the enum count without a row here stops the test, so no new product goes
    // unchecked.
    ASSERT_EQ(Count(cases), kProductCount);

    // Marks the first gem pack as already bought. Without this the first pack in the table would
    // be doubled, and Gems120 would give 240.
    game.Set("FirstTimePurchaseGemPack", 1);
    OpenMenu();
    int announced = 0;
    Store().OnPurchaseCompleted.Add(&Store(), [&](const std::string&) { ++announced; });
    for (const auto& [product, id, grant] : cases) {
        SCOPED_TRACE(id);
        // The ids of the other kind start with "nonconsumable", so testing the start of the text
        // is enough to tell the two apart.
        const bool consumable = id.starts_with("consumable");
        announced = 0;
        game.services.events.clear();
        EXPECT_EQ(GetId(product), "game.quarnel.zolvane." + id);
        EXPECT_NE(Store().GetPrice(GetId(product)), "");
        EXPECT_EQ(Buy(product), grant);

        // Cleared between the two purchases to show that the second one sets the flag again, even
        // when it repeats an owned product and grants nothing.
        Save::Delete("NoForcedADSEnabled");
        // For the hourly products an equal second grant means that the time adds up: a second 24
        // hours moves the end to 48 hours from now. Counting anew from now would show no gain.
        EXPECT_EQ(Buy(product), consumable ? grant : Holdings());
        EXPECT_TRUE(Save::GetFlag("NoForcedADSEnabled"));
        EXPECT_EQ(announced, consumable ? 2 : 1);
        EXPECT_EQ(Count(game.services.EventsNamed("PurchaseCompleted")), announced);
        EXPECT_FALSE(IsBlocked());
    }
}

struct ShopLayout {
    int adDelay;
    bool hourly;
    std::string noAdsGroup;
};

// The parameter holds the two remote settings that choose a layout, and a piece of the object path
// that the chosen no-ads offers must have.
class ShopLayoutTest : public StoreTest, public testing::WithParamInterface<ShopLayout> {};

// Through the checkout that the player sees, in each of the shop's four no-ads layouts.
TEST_P(ShopLayoutTest, EveryOfferOfTheShopSellsItsOwnProduct) {
    const auto& [adDelay, hourly, noAdsGroup] = GetParam();
    // Purchases now wait on a checkout screen, so each one below needs a tap on Buy and another on
    // CONFIRM.
    game.services.showsCheckoutScreen = true;
    SetAdDelay(adDelay);
    SetRemoteSwitch("LimitedTimeRVOffersEnabled", hourly);
    OpenMenu(3);
    game.Tap("Buttons/Shop");
    game.Step(0.5f);
    std::vector<std::string> completed;
    Store().OnPurchaseCompleted.Add(&Store(), [&](const std::string& id) { completed.push_back(id); });

    std::vector<Ref<IAPFrame>> frames;
    // The search covers the whole scene, so the path keeps just the frames of the shop page. The
    // list is fixed before the first purchase, because buying can change which groups are shown.
    for (const Ref<IAPFrame>& frame : Scenes::FindAll<IAPFrame>()) {
        if (frame->Object().Path().find("/ShopPage/") != std::string::npos) frames.push_back(frame);
    }
    // The no-ads offer that never runs out goes last, since it settles which of them the shop shows.
    std::stable_partition(frames.begin(), frames.end(),
                          [](const auto& frame) { return frame->productId != NoRewardedVideo; });
    int noAdsOffers = 0;
    for (const Ref<IAPFrame>& frame : frames) {
        const std::string path = frame->Object().Path();
        SCOPED_TRACE(path);
        noAdsOffers += path.find(noAdsGroup) != std::string::npos;
        ASSERT_TRUE(frame->Object().ActiveInHierarchy());
        // Emptied for each frame, so the list compared below holds the products of this purchase
        // alone. A frame wired to another product, or one that buys twice, fails here.
        completed.clear();
        game.TapPath(path + "/Buy");
        game.Step(0.5f);
        game.Tap("CONFIRM");
        game.Step(0.5f);
        EXPECT_THAT(completed, testing::ElementsAre(GetId(frame->productId)));
        EXPECT_FALSE(IsBlocked());
        // Keep the layout of a player who has not bought off forced ads.
        if (frame->productId != NoForcedAds) Save::Delete("NoForcedADSEnabled");
        // Must come after the flag is deleted. The purchase has just set it, and with it still set
        // the shop could switch to another no-ads group and hide frames that are yet to be tapped.
        Store().CalculateNoRvAndNoFsPanels();
        game.StepFrames();  // for the shown group's layout
    }
    EXPECT_GT(noAdsOffers, 0);
    EXPECT_GE(Count(frames), 17);  // the packs, gems, drones and bundles, and the no-ads offers
}

// Both ad delays are paired with both states of the hourly offers. The closing slash matters:
// without it "NoAds/Hourly" would also match the path of "NoAds/HourlyWithNoForced".
INSTANTIATE_TEST_SUITE_P(NoAdsLayouts, ShopLayoutTest,
                         testing::Values(ShopLayout{30, false, "NoAds/Lasting/"}, ShopLayout{30, true, "NoAds/Hourly/"},
                                         ShopLayout{45, true, "NoAds/HourlyWithNoForced/"},
                                         ShopLayout{45, false, "NoAds/Bundle/"}));

TEST_F(StoreTest, EveryOfferOfThePopUpsSellsItsOwnProductAndANonConsumableOnce) {
    game.services.showsCheckoutScreen = true;
    OpenMenu(3);
    const PopUpManager& popUps = *PopUpManager::Instance();
    const NoAdsMainMenuButton& noAdsButton = *Scenes::Find<NoAdsMainMenuButton>();
    std::vector<std::string> completed;
    Store().OnPurchaseCompleted.Add(&Store(), [&](const std::string& id) { completed.push_back(id); });

    std::set<IAPProduct> bought;
    // Tells whether a frame should already show as owned. Consumables never do, and
    // NoRewardedVideo also counts as owning NoForcedAds, so the order in which the windows are
    // visited affects the answer.
    auto boughtBefore = [&](IAPProduct product) {
        if (IAPProductExtensions::TypeOf(product) != ProductType::NonConsumable) return false;
        return bought.contains(product) || (product == NoForcedAds && bought.contains(NoRewardedVideo));
    };
    for (const Ref<SceneObject>& window : {popUps.noRvPopup, popUps.premiumOfferPopup, popUps.premiumOfferPopUpWithFS,
                                           popUps.starterOfferPopup, popUps.starterOfferWithFS, popUps.fsOfferPopup,
                                           popUps.rvPopUpsBuyPanel, noAdsButton.rvPopUp, noAdsButton.rvPopUpWithFS}) {
        // The windows are still hidden at this point, so inactive frames have to be included or
        // the list would come back empty.
        const auto frames = window->GetAllInChildren<IAPFrame>(Include::Inactive);
        EXPECT_FALSE(frames.empty()) << window->name;
        for (const Ref<IAPFrame>& frame : frames) {
            const std::string path = frame->Object().Path();
            SCOPED_TRACE(path);
            Transition::Show(*window);
            game.Step(0.5f);
            const IAPProduct product = frame->productId;
            EXPECT_EQ(frame->IsOwned(), boughtBefore(product));
            if (!frame->Object().ActiveInHierarchy()) {
                EXPECT_TRUE(frame->IsOwned());  // a pack offer goes once its pack is owned
                continue;
            }
            completed.clear();
            game.TapPath(path + "/Buy");
            game.Step(0.5f);
            // An owned offer opens no checkout, so there is no CONFIRM to tap and the completed
            // list has to stay empty.
            if (!frame->IsOwned()) {
                game.Tap("CONFIRM");
                game.Step(0.5f);
            }
            EXPECT_THAT(completed,
                        boughtBefore(product) ? std::vector<std::string>() : std::vector<std::string>{GetId(product)});
            EXPECT_FALSE(IsBlocked());
            bought.insert(product);
            // A purchase may have closed the window by itself, so it is hidden here only if it is
            // still up. The next frame then starts from a fresh showing.
            if (window->ActiveSelf()) Transition::Hide(*window);
            game.Step(0.5f);
        }
    }
    EXPECT_EQ(bought, (std::set{NoRewardedVideo, NoForcedAds, StarterPack, PremiumPack, NORV24H, NORV72H}));
}

TEST_F(StoreTest, OnlyTheFirstGemPackIsDoubled) {
    OpenMenu();
    // This pack also gives gems but is not a gem pack, so it must not use up the doubling. The 600
    // bought next still gives 1200.
    Buy(ShotgunPack);
    EXPECT_EQ(Buy(Gems600), (Holdings{{"Gem", 1200}}));
    EXPECT_EQ(Buy(Gems120), (Holdings{{"Gem", 120}}));
}

TEST_F(StoreTest, APurchaseThatDoesNotCompleteGrantsNothingAndFreesTheScreen) {
    OpenMenu();
    std::vector<std::string> heard;
    Store().OnPurchaseFailed.Add(&Store(), [&] { heard.push_back("failed"); });
    Store().OnPurchasePostponed.Add(&Store(), [&] { heard.push_back("postponed"); });
    const Holdings before = Held();

    // A cancelled checkout, an id that the store does not sell, and a payment still to be
    // approved. The first two are heard as failures and the third as a postponement, in that
    // order.
    for (const auto& [outcome, id] : {std::pair{CheckoutOutcome::Cancelled, GetId(Gems120)},
                                      {CheckoutOutcome::Confirmed, "not.for.sale"},
                                      {CheckoutOutcome::Deferred, GetId(Gems120)}}) {
        game.services.checkout = outcome;
        Store().Purchase(id);
        // Checked before a frame has passed: the screen has to be covered within the Purchase
        // call, or a second tap could slip in.
        EXPECT_TRUE(IsBlocked());
        game.StepFrames(5);
        EXPECT_FALSE(IsBlocked());
        EXPECT_FALSE(Store().IsWaitingForStore());
    }
    FullScreenMessageController::Instance()->EnableFullScreenMessage();
    // A delivery for an unknown product is still answered with true. It lifts the panel raised
    // just above, grants nothing and raises neither of the two events, so heard keeps its three
    // entries.
    EXPECT_TRUE(Store().OnPurchaseComplete({"withdrawn.product"}));

    EXPECT_FALSE(IsBlocked());
    EXPECT_THAT(heard, testing::ElementsAre("failed", "failed", "postponed"));
    EXPECT_EQ(Held(), before);
    EXPECT_FALSE(Save::Has("NoForcedADSEnabled"));

    // Deferred across a reload of the scene, as when a run ends: the new menu is free, and nothing is granted.
    game.services.checkout = CheckoutOutcome::Deferred;
    Store().Purchase(GetId(Gems120));
    Scenes::Reload();
    game.StepFrames(5);
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(Store().IsWaitingForStore());
    EXPECT_EQ(Held(), before);
}

TEST_F(StoreTest, ACheckoutConfirmedAfterAReloadIsGrantedOnce) {
    game.services.showsCheckoutScreen = true;
    OpenMenu();
    const int before = Gems();
    Store().Purchase(GetId(Gems120));
    Scenes::Reload();
    game.Step(1);
    EXPECT_EQ(Gems(), before);

    game.Tap("CONFIRM");
    game.Step(1);
    Scenes::Reload();
    game.Step(1);
    // The first gem pack is doubled, so one grant is 240. A second delivery after the last reload
    // would add 120 more and fail the check.
    EXPECT_EQ(Gems(), before + 240);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(StoreTest, AKillAroundTheDeliveryLeavesExactlyOneGrant) {
    OpenMenu();
    for (const bool delivered : {false, true}) {
        const int before = Gems();
        // With the listener gone the purchase goes unheard before the kill, and the next start has
        // to deliver it. In the second round it is granted first, and the next start must not
        // repeat it. Both rounds end at 200 more gems.
        if (!delivered) Services::Store().UnregisterListener(Store());
        Store().Purchase(GetId(ShotgunPack));
        game.StepFrames(2);
        ASSERT_EQ(Gems(), before + (delivered ? 200 : 0));

        game.Kill();
        OpenMenu();
        EXPECT_EQ(Gems(), before + 200);
        EXPECT_FALSE(IsBlocked());
    }
}

TEST_F(StoreTest, RestoringBringsBackOnlyWhatIsMissing) {
    OpenMenu();
    Buy(NoRewardedVideo);
    Buy(StarterPack);
    const Holdings bought = Held();
    Save::Delete("NoRVEnabled");
    // Both marks of the purchase are removed, so the game no longer knows of it. The starter pack
    // keeps its mark, and its gems, coins and cards must not be granted again.
    Save::Delete("purchased_" + GetId(NoRewardedVideo));

    FullScreenMessageController::Instance()->EnableFullScreenMessage();
    Store().RestorePurchase();
    game.StepFrames(5);
    EXPECT_EQ(Held(), bought);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(StoreTest, WithoutTheStoreTheShopIsLockedAndNothingIsSold) {
    OpenMenu(5);
    Store().OnInitializationStateChanged({PurchaseServiceState::InitializationFailed, "offline"});
    ShowOffers([](SceneObject& group) { PurchaseFrame(group, "Gems", Gems120, {.icon = "currency/gem_pile"}); });
    game.StepFrames();
    EXPECT_EQ(game.TextAt("Gems/Buy"), "—");
    EXPECT_FALSE(game.CanTap("Gems/Buy"));
    EXPECT_FALSE(game.CanTap("Shop"));
    EXPECT_EQ(Buy(Gems120), Holdings());
    EXPECT_FALSE(IsBlocked());

    // No frame is stepped before the checks that follow, so the price and the buttons have to
    // change within this call.
    Store().OnInitializationStateChanged({PurchaseServiceState::Initialized, ""});
    EXPECT_EQ(game.TextAt("Gems/Buy"), "$1.99");
    EXPECT_TRUE(game.CanTap("Gems/Buy"));
    EXPECT_TRUE(game.CanTap("Shop"));
}

TEST_F(StoreTest, FramesFollowWhatIsBought) {
    SetRemoteSwitch("FirstPurchaseBonusGem", true);
    SetAdDelay(45);
    OpenMenu();
    SceneObject& offers = ShowOffers([](SceneObject& group) {
        PurchaseFrame(group, "Gems", Gems600, {.icon = "currency/gem_pile", .forcedAds = ForcedAdsNote::With})
            .At(0, 500);
        PurchaseFrame(
            group, "Revive", SuperRevive,
            {.icon = "currency/revive", .accent = Palette::Gold, .note = "Three hearts and a shield for a while"})
            .At(0, 250)
            ->isPopUp = true;
        PurchaseFrame(group, "NoForced", NoForcedAds, {.icon = "icons/no_ads"});
        PurchaseFrame(group, "NoVideos", NoRewardedVideo, {.icon = "icons/video"}).At(0, -250);
        PurchaseFrame(group, "Starter", StarterPack, {.icon = "icons/gift"}).At(0, -500);
        group.Add<DronePackController>();
    });
    auto tapBuy = [&](const std::string& frame) {
        game.Tap(frame + "/Buy");
        game.StepFrames(5);
    };
    offers.SetActive(false);
    offers.SetActive(true);  // a second showing must not buy twice
    game.StepFrames();

    const int before = Gems();
    EXPECT_TRUE(game.Shows("1200"));
    tapBuy("Gems");
    // Showing the group twice could leave two listeners on each button. One tap would then
    // complete two purchases, and this count would be 2.
    EXPECT_EQ(Count(game.services.EventsNamed("PurchaseCompleted")), 1);
    EXPECT_EQ(Gems(), before + 1200);
    EXPECT_FALSE(game.Shows("1200"));

    tapBuy("Revive");
    EXPECT_FALSE(game.Shows("Super Revive"));
    tapBuy("NoVideos");
    EXPECT_EQ(game.TextAt("NoForced/Buy"), "OWNED");
    EXPECT_TRUE(offers.ActiveSelf());
    tapBuy("Starter");
    EXPECT_FALSE(offers.ActiveSelf());
}

TEST_F(StoreTest, OffersWithNothingLeftToSellHide) {
    SetAdDelay(30);
    OpenMenu();
    Buy(StarterPack);
    SceneObject& offers = ShowOffers([](SceneObject& group) {
        Box(group, "Owned").Add<PackController>().IAPProducts = {StarterPack};
        // A pack group hides once everything in its list is owned. The premium pack is still for
        // sale here, so this one stays.
        Box(group, "PartlyOwned").Add<PackController>().IAPProducts = {StarterPack, PremiumPack};
        Box(group, "NoAds").Add<NoAdsMainMenuButton>();
        NoForcedAdsRibbon(group);
    });
    EXPECT_FALSE(offers.FindChild("Owned")->ActiveSelf());
    EXPECT_TRUE(offers.FindChild("PartlyOwned")->ActiveSelf());
    EXPECT_FALSE(offers.FindChild("NoForcedAds")->ActiveSelf());
    EXPECT_TRUE(offers.FindChild("NoAds")->ActiveSelf());
    Buy(NoRewardedVideo);
    EXPECT_FALSE(offers.FindChild("NoAds")->ActiveSelf());
}

TEST_F(StoreTest, WhatIsOwnedLeavesNoGapInTheShop) {
    OpenMenu(3);
    game.Tap("Buttons/Shop");
    game.Step(0.5f);
    auto height = [](const Ref<SceneObject>& group) { return group->Get<UiRect>()->Size().y; };
    const float drones = height(Store().dronePacks);

    game.Tap("Plain/DroneFirstBundlePack/Buy");
    game.Step(0.5f);
    // More than 300 units must go, which shows that the bought frame gives up its space and does
    // not just turn invisible.
    EXPECT_LT(height(Store().dronePacks), drones - 300);

    game.Tap("Plain/PremiumPack/Buy");
    game.Step(0.5f);
    // The heading stays while the starter pack is left to sell, and goes with the last of the two
    // packs.
    EXPECT_TRUE(game.Shows("PACKS"));
    game.Tap("Plain/StarterPack/Buy");
    game.Step(0.5f);
    EXPECT_FALSE(game.Shows("PACKS"));
}

TEST_F(StoreTest, TheNoAdsOfferFitsWhatThePlayerStillLacks) {
    struct Case {
        bool noRv, forcedAds, noForcedAds, hourly;
        std::string shown;
    };
    OpenMenu();
    SceneObject& groups = SceneObject::Create("Groups");
    // Bare objects take the place of the real panels, so the test reads just which ones the store
    // switches on. Active names are joined in child order, and the plus sign makes the one
    // two-panel case read "MarkedHourly+NoForced".
    Store().noRvPanel = groups.AddChild("Lasting");
    Store().noRvHours = groups.AddChild("Hourly");
    Store().NoRvHoursWithFS = groups.AddChild("MarkedHourly");
    Store().NoFsNoRvBundlePanel = groups.AddChild("Bundle");
    Store().NoFsPanel = groups.AddChild("+NoForced");

    for (const Case& c : std::vector<Case>{{true, true, false, true, "Lasting"},
                                           {false, true, true, true, "Hourly"},
                                           {false, true, true, false, "Lasting"},
                                           {false, true, false, true, "MarkedHourly+NoForced"},
                                           {false, false, false, true, "Hourly"},
                                           {false, true, false, false, "Bundle"},
                                           {false, false, false, false, "Lasting"}}) {
        Save::SetFlag("NoRVEnabled", c.noRv);
        Save::SetFlag("NoForcedADSEnabled", c.noForcedAds);
        // 30 and 31 are the two sides of the limit, so a comparison that is off by one second
        // fails here.
        SetAdDelay(c.forcedAds ? 31 : 30);
        SetRemoteSwitch("LimitedTimeRVOffersEnabled", c.hourly);
        Store().CalculateNoRvAndNoFsPanels();

        std::string shown;
        for (const SceneObject* group : groups.Children()) shown += group->ActiveSelf() ? group->name : "";
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
