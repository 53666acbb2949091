/*
 * Drives the ad manager through a launched game and checks what a caller hears, which events are
 * reported and when an ad is refused. Helpers in the fixture ask for an ad and step a few frames,
 * because answers come through callbacks. Tests steer the result through the services, the clock,
 * remote settings and saved values. Rewarded callbacks share one list of answers, which Watch
 * empties and a bare Request leaves to grow.
 */
#include <gmock/gmock.h>

#include "core/menu/menu_button_controller.h"
#include "core/run/game_manager.h"
#include "core/startup/network_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "monetization/ads/ad_icon.h"
#include "monetization/ads/ads_control_manager.h"
#include "shell/menu_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public MenuTest {
protected:
    static AdsControlManager& Ads() { return *AdsControlManager::Instance(); }

    bool Request() {
        return Ads().ShowRewarded(
            &Ads(), [this] { answers.push_back("reward"); }, [this] { answers.push_back("failed"); }, "Revive");
    }

    // Old events are dropped first, so RewardedEvents then covers this request alone. The exchange
    // empties the list, so an answer that comes after these five frames stays in `answers` for the
    // test to find.
    std::vector<std::string> Watch() {
        game.services.events.clear();
        Request();
        game.StepFrames(5);
        return std::exchange(answers, {});
    }

    std::vector<std::string> RewardedEvents() const {
        std::vector<std::string> names;
        for (const Json& event : game.services.events) {
            if (event["context"]["RewardedType"] == "Revive") names.push_back(event["name"].String());
        }
        return names;
    }

    // The callback writes to a local by reference, so the answer has to come within these five
    // frames. With no answer, at(0) throws and ends the test.
    bool InterstitialIsShown() {
        std::vector<bool> results;
        Ads().ShowInterstitial(&Ads(), [&](bool shown) { results.push_back(shown); });
        game.StepFrames(5);
        EXPECT_EQ(results.size(), 1u);
        return results.at(0);
    }

    void SetInterstitials(int delay, int level, int graceDays) {
        game.SetRemote("AdFrequencyConfiguration", Json::Object({{"delayInSecondsBetweenInterstitialAds", delay}}));
        game.SetRemote("ForcedAdsEnableLevelAndGracePeriod",
                       Json::Object({{"level", level}, {"gracePeriodDay", graceDays}}));
        game.clock.Advance(TimeSpan::FromMinutes(1));
    }

    std::vector<std::string> answers;
};

TEST_F(AdsTest, ARewardedAdAnswersOnceAndIsReported) {
    OpenMenu();
    EXPECT_THAT(Watch(), ElementsAre("reward"));
    EXPECT_THAT(RewardedEvents(), ElementsAre("RewardedShow", "RewardedCompleted"));

    game.services.ads = AdOutcome::Skipped;
    EXPECT_THAT(Watch(), ElementsAre("failed"));
    EXPECT_THAT(RewardedEvents(), ElementsAre("RewardedShow", "RewardedFailed"));

    int changes = 0;
    Ads().OnRewardedReadyChanged.Add(&Ads(), [&] { ++changes; });
    // With no outcome set there is no ad to show: the request fails without a RewardedShow, and
    // listeners hear of the change once.
    game.services.ads.reset();
    EXPECT_THAT(Watch(), ElementsAre("failed"));
    EXPECT_THAT(RewardedEvents(), IsEmpty());
    EXPECT_EQ(changes, 1);
}

TEST_F(AdsTest, TheRewardWaitsForTheFocus) {
    OpenMenu();
    game.Pause();
    EXPECT_THAT(Watch(), IsEmpty());
    game.Resume();
    game.StepFrames(2);
    EXPECT_THAT(answers, ElementsAre("reward"));
}

TEST_F(AdsTest, ThePlaceholderRunsWhileTimeStandsAndCanBeClosedEarly) {
    OpenMenu();
    game.services.showsAdScreen = true;
    // The placeholder has to count real time, as game time stands still. Its reward is due between
    // 4 and 6 seconds after the request.
    Time::SetScale(0);
    Request();
    game.Step(4);
    EXPECT_THAT(answers, IsEmpty());
    game.Step(2);
    Request();
    game.TapWhenReady("PlaceholderAd/Page/Window/Close");
    // This lasts as long as the first ad needed, so a closed ad that still paid out would add a
    // third answer.
    game.Step(6);
    EXPECT_THAT(answers, ElementsAre("reward", "failed"));
    EXPECT_FALSE(game.Shows("PLACEHOLDER"));
}

TEST_F(AdsTest, InterstitialsObeyEveryRule) {
    OpenMenu(1);
    SetInterstitials(30, 0, 0);
    EXPECT_FALSE(InterstitialIsShown());
    SetInterstitials(31, 2, 0);
    EXPECT_FALSE(InterstitialIsShown());
    // Two days are 48 hours. The three calls to SetInterstitials add 3 minutes, so 47.8 hours make
    // about 47.85 and the ad is refused; 0.2 more make 48.05.
    SetInterstitials(31, 1, 2);
    game.clock.Advance(TimeSpan::FromHours(47.8));
    EXPECT_FALSE(InterstitialIsShown());
    game.clock.Advance(TimeSpan::FromHours(0.2));

    for (const char* entitlement : {"NoRVEnabled", "NoForcedADSEnabled"}) {
        game.Set(entitlement, 1);
        EXPECT_FALSE(InterstitialIsShown());
        // Each bar is lifted again before the next check, so that every refusal has a single
        // cause.
        game.Set(entitlement, 0);
    }
    GameManager::Instance()->gameType = GameType::PVP;
    EXPECT_FALSE(InterstitialIsShown());
    GameManager::Instance()->gameType = GameType::LEVEL;

    game.Set("NextFSPopUpShownTime", DateTime::LocalNow().AddDays(1));  // no offer to be rid of them first
    EXPECT_TRUE(InterstitialIsShown());
    EXPECT_FALSE(InterstitialIsShown()) << "too soon after the last";
}

TEST_F(AdsTest, PassesAddUpMakeRewardsFreeAndCountDownInTheShop) {
    OpenMenu();
    const Text& label = *Ads().noRvRemainingTimeTexts.emplace_back(SceneObject::Create("Label").Add<Text>());
    // Without any ad to show, the reward below can come only from the pass.
    game.services.ads.reset();
    Ads().AddNoRvHours(24);
    game.clock.Advance(TimeSpan::FromMinutes(30));
    Ads().AddNoRvHours(72);
    EXPECT_THAT(Watch(), ElementsAre("reward"));
    EXPECT_THAT(RewardedEvents(), IsEmpty());
    EXPECT_FALSE(Ads().IsRewardedReady());

    SceneObject& badge = SceneObject::Create("Badge");
    const Image& icon = badge.Add<Image>();
    badge.Add<AdIcon>();
    EXPECT_EQ(icon.color.a, 0);

    game.Tap("Buttons/Shop");
    // 24 and 72 hours make 4 days; the half hour gone by leaves 3d 23h 30m, and the frames since
    // then take it just below that.
    EXPECT_EQ(label.text, "Time left: 3d 23h 29m");
    game.clock.Advance(TimeSpan::FromHours(95));
    game.Step(1.1f);
    EXPECT_THAT(label.text, testing::StartsWith("Time left: 0h 29m 5"));

    game.clock.Advance(TimeSpan::FromDays(3));
    game.Step(1.1f);
    EXPECT_FALSE(label.Object().ActiveSelf());
    Ads().AddNoRvHours(72);
    // An expired pass counts from now, not from its old end. The equality is exact because no
    // frame runs between adding and reading.
    EXPECT_EQ((Ads().NoRvEndTime() - NetworkTime::Instance()->DateTimeNow()).TotalHours(), 72);
}

TEST_F(AdsTest, UnreadableDatesCountAsMissing) {
    game.Set("AdsControlManager_NoRvEndTime", "soon");
    game.Set("FirstOpenedTimeAdsControlManager", "long ago");
    OpenMenu();
    EXPECT_FALSE(Ads().IsNoRVStillValid());
    EXPECT_TRUE(Save::GetDate("FirstOpenedTimeAdsControlManager"));
}

}  // namespace
