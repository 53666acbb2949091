/*
 * Checks the shop where tokens earned by purchases are traded for offers. The rule tests cover the
 * draw, the reward amounts and the stored text without a game. The fixture tests earn tokens
 * through IAPManager, spend them through the offer frames, and read the result from the panel and
 * the token manager. Offers, taken marks and the refresh date are stored under separate keys, so
 * each can be damaged by itself, and a draw resets the taken marks along with the offers.
 */
#include <gmock/gmock.h>

#include "core/economy/item.h"
#include "core/startup/network_time.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "monetization/store/countdown.h"
#include "monetization/store/iap_manager.h"
#include "monetization/store/tokens/iap_token_manager.h"
#include "monetization/store/tokens/iap_token_offer_frame.h"
#include "monetization/store/tokens/iap_token_shop_panel.h"
#include "shell/menu_test.h"

namespace {

using IAPProductExtensions::GetId;

// Leaves the price unset, because a drawn offer gets the price of the group it came from.
TokenShopOffer Offer(int gems) {
    return {.rewards = {{ItemType::Gem, gems}}};
}

TEST(TokenShopRules, OneOfferIsDrawnFromEachGroupAtItsPrice) {
    const IAPTokenShopData data{{{1, {Offer(1), Offer(2)}}, {4, {}}, {3, {Offer(3), Offer(4)}}, {5, {Offer(5)}}}};
    for (int draw = 0; draw < 10; ++draw) {
        const std::vector<TokenShopOffer> offers = data.GetRandomOffersForShop();
        ASSERT_EQ(offers.size(), 3u);  // the empty group is passed over
        EXPECT_EQ(offers[0].tokenPrice, 1);
        EXPECT_THAT(offers[0].rewards.at(0).amount, testing::AnyOf(1, 2));
        EXPECT_EQ(offers[1].tokenPrice, 3);
        EXPECT_EQ(offers[2].tokenPrice, 5);
    }
    EXPECT_EQ(data.GetRandomOfferByTokenPrice(5)->rewards.at(0).amount, 5);
    // A price whose group is empty and a price that has no group both give no offer.
    EXPECT_FALSE(data.GetRandomOfferByTokenPrice(4));
    EXPECT_FALSE(data.GetRandomOfferByTokenPrice(2));
}

TEST(TokenShopRules, CoinsCountInOneToFiveUpgradeCostsAndStoredRecordsReadBack) {
    // The count is capped at five upgrade costs, so 8 at a cost of 10 gives 50 and not 80. A count
    // of 0 stays 0 and is not raised to one.
    EXPECT_EQ(TokenRewardAmount({ItemType::Coin, 8}, 10), 50);
    EXPECT_EQ(TokenRewardAmount({ItemType::Coin, 2}, 10), 20);
    EXPECT_EQ(TokenRewardAmount({ItemType::Coin, 0}, 10), 0);
    EXPECT_EQ(TokenRewardAmount({ItemType::Gem, 8}, 10), 8);
    EXPECT_EQ(CountdownText(TimeSpan::FromHours(71.5)), "2d 23h");
    EXPECT_EQ(CountdownText(TimeSpan::FromMinutes(90)), "1h 30m");
    EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(59)), "0m 59s");

    const std::vector<TokenShopOffer> offers{
        {.rewards = {{ItemType::Coin, 0, {"Drone_0_CardCount"}, {5}}}, .tokenPrice = 3}};
    EXPECT_EQ(OffersToText(*OffersFromText(OffersToText(offers))), OffersToText(offers));
    // Broken offers read as no value at all, whereas broken indices read as an empty list.
    EXPECT_FALSE(OffersFromText("{\"offers\": [{"));
    EXPECT_THAT(IndicesFromText(IndicesToText({0, 2})), testing::ElementsAre(0, 2));
    EXPECT_THAT(IndicesFromText("[1"), testing::IsEmpty());
}

class TokenShopTest : public MenuTest {
protected:
    static IAPTokenShopPanel& Shop() { return *IAPTokenShopPanel::Instance(); }
    static int Tokens() { return IAPTokenManager::Instance()->TokenCount(); }
    static DateTime Now() { return NetworkTime::Instance()->DateTimeNow(); }

    void Launch(bool switchedOn = true) {
        game.SetRemote("PurchaseStoreEnabled", Json::Object({{"isEnabled", switchedOn}}));
        OpenMenu(3);
    }

    void Buy(IAPProduct product, int times = 1) {
        for (int purchase = 0; purchase < times; ++purchase) {
            IAPManager::Instance()->Purchase(GetId(product));
            game.StepFrames(3);
        }
    }

    void OpenShop() {
        game.Tap("TokenShopButton");
        game.Step(0.5f);
    }

    static Ref<IAPTokenOfferFrame> FrameAt(int index) {
        for (const Ref<IAPTokenOfferFrame>& frame : Scenes::FindAll<IAPTokenOfferFrame>()) {
            // After a new draw, old frames with the same index can still be found while they wait
            // to be destroyed. Skipping them makes sure that a test taps the current one.
            if (frame->OfferIndex() == index && !frame->Object().IsBeingDestroyed()) return frame;
        }
        return {};
    }
};

TEST_F(TokenShopTest, EveryPurchaseEarnsATokenThatBuysAnOfferOnce) {
    Launch();
    Buy(IAPProduct::Gems120, 6);
    Buy(IAPProduct::NoForcedAds, 2);  // the repeat of an owned product earns nothing
    // Six gem packs and the first NoForcedAds make 7. The offer at index 2 costs 5, which leaves
    // the 2 tokens seen below.
    EXPECT_EQ(Tokens(), 7);
    EXPECT_TRUE(game.CanTap("TokenShopButton"));

    OpenShop();
    ASSERT_EQ(Count(Shop().CurrentOffers()), 3);
    EXPECT_EQ(game.TextAt("TokenOffer[3]/Price"), "7/5");
    const int gems = TruncateToInt(Item(ItemType::Gem).Amount());
    game.TapControl(FrameAt(2)->purchaseButton);
    game.Step(2);
    EXPECT_EQ(Tokens(), 2);
    EXPECT_TRUE(Shop().IsTaken(2));
    EXPECT_GE(TruncateToInt(Item(ItemType::Gem).Amount()), gems + 400);
    EXPECT_FALSE(FrameAt(2)->purchaseButton->Object().ActiveSelf());
    EXPECT_TRUE(FrameAt(2)->claimedTransform->ActiveSelf());
    EXPECT_TRUE(Shop().HasPurchasableOffers());  // the 1-token offer
    EXPECT_EQ(game.TextAt("TokenOffer[2]/Price"), "2/3");
    EXPECT_FALSE(FrameAt(1)->purchaseButton->interactable);
    // Called directly, past the disabled button: the handler itself has to refuse when 2 tokens
    // are held and 3 are needed.
    FrameAt(1)->OnPurchaseButtonClicked();
    EXPECT_EQ(Tokens(), 2);
    EXPECT_FALSE(Shop().IsTaken(1));

    game.Kill();
    Launch();
    OpenShop();
    EXPECT_TRUE(Shop().IsTaken(2));
    EXPECT_EQ(Tokens(), 2);
}

TEST_F(TokenShopTest, TheOffersAreDrawnAnewEverySeventyTwoHoursOfTrustedTime) {
    Launch();
    Buy(IAPProduct::Gems120, 5);
    OpenShop();
    game.TapControl(FrameAt(2)->purchaseButton);
    game.Step(1);
    const DateTime refresh = Shop().NextRefreshTime();
    EXPECT_NEAR((refresh - Now()).TotalHours(), 72, 0.01);

    game.clock.Advance(TimeSpan::FromHours(71.9));
    game.Step(1.5f);
    EXPECT_TRUE(Shop().IsTaken(2));
    game.clock.Advance(TimeSpan::FromHours(0.2));
    game.Step(1.5f);
    EXPECT_FALSE(Shop().IsTaken(2));
    EXPECT_GT(Shop().NextRefreshTime(), refresh);
    EXPECT_TRUE(FrameAt(2)->purchaseButton->Object().ActiveSelf());
}

TEST_F(TokenShopTest, BrokenStoredOffersOrDatesAreDrawnAnew) {
    // This text can be read but lists no offers, and that too must lead to a new draw.
    game.Set("IAPTokenShop_CurrentOffers", std::string_view("{\"offers\": []}"));
    game.Set("IAPTokenShop_PurchasedOffers", std::string_view("{\"values\": [0, 1"));
    game.Set("IAPTokenShop_NextRefreshTime", std::string_view("soon"));
    Launch();
    OpenShop();
    EXPECT_EQ(Count(Shop().CurrentOffers()), 3);
    EXPECT_FALSE(Shop().IsTaken(0));
    EXPECT_NEAR((Shop().NextRefreshTime() - Now()).TotalHours(), 72, 0.01);

    // Sound offers with a taken one, under a refresh date that cannot be read: the date counts as passed.
    Buy(IAPProduct::Gems120, 5);
    game.TapControl(FrameAt(2)->purchaseButton);
    game.Step(1);
    ASSERT_TRUE(Shop().IsTaken(2));
    // Moves the clock so that the two outcomes differ: a kept date would leave about 71 hours, a
    // new draw leaves 72.
    game.clock.Advance(TimeSpan::FromHours(1));
    game.Kill();
    // All digits, but too large for a 64-bit integer, so reading it fails by overflow and not by
    // its form as "soon" does.
    game.Set("IAPTokenShop_NextRefreshTime", std::string_view("99999999999999999999"));
    Launch();
    EXPECT_FALSE(Shop().IsTaken(2));
    EXPECT_NEAR((Shop().NextRefreshTime() - Now()).TotalHours(), 72, 0.01);
}

TEST_F(TokenShopTest, SwitchedOffItCountsNothingAndStaysHidden) {
    Launch(false);
    Buy(IAPProduct::Gems120);
    EXPECT_EQ(Tokens(), 0);
    EXPECT_FALSE(game.CanTap("TokenShopButton"));
    // With the switch off no offers are drawn or stored, so turning it on later starts from a
    // first draw.
    EXPECT_FALSE(Save::Has("IAPTokenShop_CurrentOffers"));
}

}  // namespace
