/*
 * Checks which offer the menu puts up, and when. Launches and scene reloads let the pop-up manager
 * choose again, from the level, the purchases and times in the save and the remote ad delay. The
 * windows found open are returned as one string, so a test compares the whole picture and also
 * notices two offers at once. The second fixture asks for interstitials and follows the offer that
 * comes before them.
 */
#include <gmock/gmock.h>

#include "core/run/game_manager.h"
#include "engine/storage/save.h"
#include "liveops/league/leaderboard_manager.h"
#include "monetization/ads/ads_control_manager.h"
#include "monetization/store/iap_manager.h"
#include "monetization/store/offers/pop_up_manager.h"
#include "support/game_test.h"

namespace {

using IAPProductExtensions::GetId;

class OfferPopUpsTest : public GameTest {
protected:
    static PopUpManager& PopUps() { return *PopUpManager::Instance(); }

    // The offer shown as the menu opens at this level, or "" for none.
    std::string Launch(int levelIndex) {
        game.Set("LevelIndex", levelIndex);
        game.Set("FirstChapterAutoEntry", 1);
        game.Launch();
        game.Step(0.5f);
        return Shown();
    }

    // Names follow the order of this list and are joined by a plus, as in "premium+noRv"; an empty
    // string means that no offer is open.
    std::string Shown() const {
        std::string shown;
        for (const auto& [name, popUp] :
             std::vector<std::pair<std::string, Ref<SceneObject>>>{{"premium", PopUps().premiumOfferPopup},
                                                                   {"premiumFs", PopUps().premiumOfferPopUpWithFS},
                                                                   {"starter", PopUps().starterOfferPopup},
                                                                   {"starterFs", PopUps().starterOfferWithFS},
                                                                   {"noRv", PopUps().noRvPopup},
                                                                   {"drone", PopUps().droneRememberPopUp},
                                                                   {"race", PopUps().championsRushOffer},
                                                                   {"fs", PopUps().fsOfferPopup}}) {
            if (popUp->ActiveSelf()) shown += (shown.empty() ? "" : "+") + name;
        }
        return shown;
    }

    // Back to the menu, as after a run.
    std::string Reload() {
        Scenes::Reload();
        game.Step(0.5f);
        return Shown();
    }

    // Set before Launch. With a delay in place the two packs appear in their variants with forced
    // ads, premiumFs and starterFs.
    void SetAdDelay(int seconds) {
        game.SetRemote("AdFrequencyConfiguration", Json::Object({{"delayInSecondsBetweenInterstitialAds", seconds}}));
    }
};

TEST_F(OfferPopUpsTest, EarlyAndQuietLevelsShowNothingAndKeepTheFirstVisit) {
    for (const int level : {0, 1, 2, 4, 6}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(Launch(level), "");
        // Levels without an offer must not use up the first visit, or the pack due at a later
        // level would be skipped.
        EXPECT_EQ(Save::GetInt("FirstStartForPopUp"), 1);
        game.Quit();
    }
}

TEST_F(OfferPopUpsTest, TheFirstVisitOffersAPackInTurnThenTheNoAdsOfferIsPaced) {
    EXPECT_EQ(Launch(3), "premium");
    EXPECT_EQ(Reload(), "noRv");  // the launch made it due
    // After 5 minutes the offer is still held back and after 6.1 it is due, so the pause ends
    // between the two.
    game.clock.Advance(TimeSpan::FromMinutes(5));
    EXPECT_EQ(Reload(), "");
    game.clock.Advance(TimeSpan::FromMinutes(1.1));
    EXPECT_EQ(Reload(), "noRv");

    game.Quit();
    SetAdDelay(45);
    EXPECT_EQ(Launch(3), "starterFs");  // the other pack, with forced ads in the game
    game.Quit();
    // The packs alternate from launch to launch: premium, then starter, then premium again.
    EXPECT_EQ(Launch(3), "premiumFs");
}

TEST_F(OfferPopUpsTest, OwnedPacksAndTheRaceGiveWayAsTheyShould) {
    game.Set("purchased_" + GetId(IAPProduct::PremiumPack), 1);
    EXPECT_EQ(Launch(3), "starter");
    game.Quit();

    // The premium pack is still owned from above, as purchases stay in the save through Quit. With
    // both packs gone the no-ads offer takes their place.
    game.Set("purchased_" + GetId(IAPProduct::StarterPack), 1);
    EXPECT_EQ(Launch(5), "noRv");
    game.Quit();

    EXPECT_EQ(Launch(7), "race");
    game.Quit();
    EXPECT_EQ(Launch(7), "noRv");  // the race was shown once, and both packs are owned

    game.Quit();
    game.Set("purchased_" + GetId(IAPProduct::NoRewardedVideo), 1);
    game.Set("NoRVEnabled", 1);
    EXPECT_EQ(Launch(8), "");
}

TEST_F(OfferPopUpsTest, AnUnreadableStoredTimeCountsAsDue) {
    game.Set("purchased_" + GetId(IAPProduct::PremiumPack), 1);
    game.Set("purchased_" + GetId(IAPProduct::StarterPack), 1);
    EXPECT_EQ(Launch(3), "noRv");
    // The launch has just shown the offer, so a reload right away would normally show nothing.
    // That it appears again is due to the unreadable time alone.
    Save::SetString("NextPopUpShownTime", "tomorrow");
    EXPECT_EQ(Reload(), "noRv");
}

TEST_F(OfferPopUpsTest, TheLeagueClosesTheOffersAndHoldsThemBackWhileItIsOpen) {
    EXPECT_EQ(Launch(3), "premium");
    LeaderboardManager::Instance()->OpenPanel();
    game.Step(1);
    EXPECT_EQ(Shown(), "");

    // Seven minutes are longer than the pause between offers, so only the open league can hold the
    // next one back.
    game.clock.Advance(TimeSpan::FromMinutes(7));
    PopUps().CheckPopUps();
    game.Step(0.5f);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(LeaderboardManager::Instance()->panel->ActiveSelf());
}

class ForcedAdsOfferTest : public OfferPopUpsTest {
protected:
    // The minute on the clock exceeds the delay of 45 seconds, so an interstitial may be shown.
    // Level index 1 has no offer of its own in the menu, which leaves Shown() empty at the start.
    void Prepare() {
        SetAdDelay(45);
        Launch(1);
        game.clock.Advance(TimeSpan::FromMinutes(1));
        Time::SetScale(0);  // as under the skill panel
    }

    // The answer may come much later than the call, since the offer can stand in between; results
    // stays empty until then.
    void Request() {
        AdsControlManager::Instance()->ShowInterstitial(&*AdsControlManager::Instance(),
                                                        [this](bool shown) { results.push_back(shown); });
        game.StepFrames(5);
    }

    // One entry for each answered request: true if the interstitial was shown, false if it was
    // cancelled.
    std::vector<bool> results;
};

TEST_F(ForcedAdsOfferTest, TheInterstitialWaitsForTheOfferAndANewPurchaseCancelsIt) {
    Prepare();
    Request();
    EXPECT_EQ(Shown(), "fs");
    EXPECT_THAT(results, testing::IsEmpty());

    game.Tap("NoForcedAdsOffer/Window/Body/Options");
    game.Step(0.5f);
    EXPECT_TRUE(PopUps().rvPopUpsBuyPanel->ActiveSelf());
    // Moving from the offer to the purchase window must not answer the request yet; the player can
    // still go either way.
    EXPECT_THAT(results, testing::IsEmpty());
    game.Tap("NoAdsPurchase/Window/Body/Offers/NoForcedAds/Buy");
    game.Step(0.5f);
    EXPECT_FALSE(PopUps().IsFsOfferOpen());
    // Exactly one answer, so the purchase has settled the request without an ad.
    EXPECT_THAT(results, testing::ElementsAre(false));
}

TEST_F(ForcedAdsOfferTest, ClosedWithoutAPurchaseTheInterstitialPlaysAndTheOfferWaitsFiveDays) {
    Prepare();
    Request();
    game.Tap("NoForcedAdsOffer/Window/Close");
    game.Step(0.5f);
    EXPECT_THAT(results, testing::ElementsAre(true));

    // Cleared so that the next answer stands alone. At 4.9 days the interstitial plays without the
    // offer; 0.2 days later, at 5.1, the five days are over and the offer comes first again.
    results.clear();
    game.clock.Advance(TimeSpan::FromDays(4.9));
    Request();
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(results, testing::ElementsAre(true));
    game.clock.Advance(TimeSpan::FromDays(0.2));
    Request();
    EXPECT_EQ(Shown(), "fs");
}

}  // namespace
