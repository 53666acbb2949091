/*
 * Feeds the SDK's analytics events to the signals collector and checks the JSON object that
 * reaches the plug-in through setPublisherSignals. Events enter through the Sdk() service, become
 * ad records, counters and revenue sums, and are read back either from the last collected object
 * or directly from Collector().Ads(). Each test calls Initialize itself, after storing any saved
 * data it wants found. Shows and closes change the records without sending, so tests that check
 * their effect on the sent object call SendSignals() first.
 */
#include <thread>

#include "engine/storage/save.h"
#include "publisher_sdk/zph/zph_publisher_signals.h"
#include "publisher_sdk/zph_fixture.h"
#include "services/publisher_sdk.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

ZphSignalsCollector& Collector() {
    return ZphPublisherSignals::Instance();
}

// Parses the last object anew on each call, so a copy taken earlier does not follow later sends.
// With nothing collected yet, the text "null" still parses.
Json Signals() {
    return Json::Parse(ZphPublisherSignals::GetLastCollectedSignals().value_or("null"), "the signals");
}

// Dump gives JSON text, so a string keeps its quotes and an ad without a value yields null:
// expectations are written as "\"app.one\"" and "null".
std::vector<std::string> Field(const Json& ads, std::string_view key) {
    std::vector<std::string> values;
    for (const Json& ad : ads.Items()) values.push_back(ad[key].Dump());
    return values;
}

class ZphSignalsTest : public ZphTest {
protected:
    PublisherSdk& sdk = Services::Sdk();

    // The creative id is derived from the impression id, so "21" is found again as "c-21" in the
    // crea_id of its record.
    void Load(const std::string& id, double cpm = 10) {
        AdLoadedAnalyticsInfo info{{.impressionId = id, .adNetwork = "Zph", .creativeId = "c-" + id}};
        info.rewardedCpm = cpm;
        sdk.OnRewardedVideoLoadedEvent(info);
    }

    // Any format other than RewardedVideo is reported as a dismissed interstitial. The fixed 4999
    // ms sits just under five seconds, which shows whether the duration is cut or rounded.
    void Close(AdFormat format, const std::string& id, std::optional<bool> rewardEarned) {
        AdClosedAnalyticsInfo info{{.impressionId = id}};
        info.durationMilliseconds = 4999;
        info.rewardEarned = rewardEarned;
        (format == AdFormat::RewardedVideo ? sdk.OnRewardedVideoClosedEvent : sdk.OnInterstitialDismissedEvent)(info);
    }
};

TEST_F(ZphSignalsTest, WithoutConsentOneEntryIsSentOnceAndNothingChangesIt) {
    ZphPublisherSignals::Initialize(false, {});
    // The first call settles the matter: consent given afterwards adds no second send, and the
    // request and load below add none either.
    ZphPublisherSignals::Initialize(true, {});
    sdk.OnRewardedVideoLoadRequestEvent({.impressionId = "rv-1"});
    Load("rv-1");
    EXPECT_THAT(plugin->CallsNamed("setPublisherSignals"),
                ElementsAre(R"(setPublisherSignals {"dravel_version":"1.0.0-local"})"));
    EXPECT_THAT(Signals().Members(), SizeIs(1));
}

TEST_F(ZphSignalsTest, EveryLoadRequestAndLoadedAdSendsAFreshObject) {
    ZphPublisherSignals::Initialize(true, {});
    sdk.OnRewardedVideoLoadRequestEvent({.impressionId = "rv-1"});
    EXPECT_EQ(Signals()["yxo_rv_impression_id"], "rv-1");
    EXPECT_EQ(Signals()["count_req"], 1);
    Load("rv-1");
    EXPECT_EQ(Signals()["rv_load_index"], 2);
    sdk.OnRewardedVideoShownEvent({.impressionId = "rv-1"});
    Close(AdFormat::RewardedVideo, "rv-1", true);
    // The three sends are Initialize, the load request and the loaded ad.
    EXPECT_THAT(plugin->CallsNamed("setPublisherSignals"), SizeIs(3)) << "shows and closes send nothing";
    EXPECT_EQ(Signals()["plugin_version"], "2.0.3");
    EXPECT_FALSE(Signals().Has("appstore_id"));
}

TEST_F(ZphSignalsTest, ALoadedAdAndItsCloseEndAsOneRecord) {
    ZphPublisherSignals::Initialize(true, {});
    Load("rv-1", 12.5);
    // The event names no impression. Its revenue is held and booked when an ad closes, so it has
    // to come before the close.
    sdk.OnImpressionTrackedEvent({.revenue = 0.02, .format = AdUnitFormat::RewardedVideo});
    Close(AdFormat::RewardedVideo, "rv-1", true);
    const Json ads = Collector().Ads()->ActiveSessionAds();
    ASSERT_THAT(ads.Items(), SizeIs(1));
    const Json& ad = ads.Items()[0];
    EXPECT_EQ(ad["cpm"], 12.5);
    EXPECT_EQ(ad["ad_network"], "Zph");
    // 4999 ms is cut to 4 whole seconds; rounding would give 5.
    EXPECT_EQ(ad["duration"], 4);
    // No shown event was raised in this test, so the close alone marks the record as shown.
    EXPECT_EQ(ad["is_shown"], 1);
    EXPECT_EQ(ad["is_skipped"], 0);
    EXPECT_EQ(ad["is_clicked"], 0);
    Collector().SendSignals();
    EXPECT_EQ(Signals()["rev_gen"], Json::Object({{"fs", 0.0}, {"rv", 0.02}}));
}

TEST_F(ZphSignalsTest, AnyCloseWithoutAnEarnedRewardSetsTheSkipFlagUntilTheNextRewardedShow) {
    ZphPublisherSignals::Initialize(true, {});
    ZphAdsSignalsCollector& ads = *Collector().Ads();
    // Sends first, because a close leaves the last object as it was. The fallback of -1 keeps a
    // missing flag from passing as 0 or 1.
    const auto skipped = [&] {
        Collector().SendSignals();
        return Signals()["has_skip_prior_rv"].Int(-1);
    };
    // An interstitial has no reward to report, and the empty value counts as a skip just as false
    // does.
    Close(AdFormat::Interstitial, "fs-1", std::nullopt);
    EXPECT_EQ(skipped(), 1);
    ads.UpdateAdShownInfo("rv");
    EXPECT_EQ(skipped(), 0);
    sdk.OnImpressionTrackedEvent({.revenue = 0.5, .format = AdUnitFormat::RewardedVideo});
    Close(AdFormat::RewardedVideo, "rv-1", false);
    EXPECT_EQ(skipped(), 1);
    // No show comes before this close, so the earned reward by itself takes the flag from 1 back
    // to 0.
    Close(AdFormat::RewardedVideo, "rv-2", true);
    EXPECT_EQ(skipped(), 0);
    // A stale revenue counts again: one impression, two closes.
    EXPECT_EQ(Signals()["rev_gen_since_install"], Json::Object({{"fs", 0.0}, {"rv", 1.0}}));
}

TEST_F(ZphSignalsTest, TheLaunchKeepsItsLatestTwentyAndTheInstallationItsFirstTwenty) {
    ZphPublisherSignals::Initialize(true, {});
    for (int ad = 1; ad <= 20; ++ad) Load(std::to_string(ad));
    // Taken when the first twenty are full, to prove below that the 21st ad leaves the stored text
    // untouched.
    const std::string firstStored = Save::GetString(ZphAdsSignalsCollector::kFirstAdsKey);
    Load("21");
    std::vector<std::string> latest, first;
    for (int ad = 2; ad <= 21; ++ad) latest.push_back('"' + std::to_string(ad) + '"');
    for (int ad = 1; ad <= 20; ++ad) first.push_back('"' + std::to_string(ad) + '"');
    // Turns "2" into "c-2" with the quotes kept: substr(1) drops the opening quote, and the prefix
    // brings a new one.
    for (auto* ids : {&latest, &first})
        for (std::string& id : *ids) id = "\"c-" + id.substr(1);
    EXPECT_THAT(Field(Collector().Ads()->ActiveSessionAds(), "crea_id"), ElementsAreArray(latest));
    EXPECT_THAT(Field(Collector().Ads()->FirstSessionsAds(), "crea_id"), ElementsAreArray(first));
    EXPECT_EQ(Save::GetString(ZphAdsSignalsCollector::kFirstAdsKey), firstStored);
}

TEST_F(ZphSignalsTest, UnreadableStoredRecordsStartEmpty) {
    // The broken text must be in place before Initialize, which builds the first object from what
    // is stored.
    for (const char* key : {ZphAdsSignalsCollector::kFirstAdsKey, ZphAdsSignalsCollector::kPreviousAdsKey,
                            ZphAdsSignalsCollector::kTotalRevenueKey, ZphAppSignalsCollector::kAttributionDataKey})
        Save::SetString(key, "{broken");
    ZphPublisherSignals::Initialize(true, {});
    const Json signals = Signals();
    EXPECT_THAT(signals["first_x_session_desc"].Items(), IsEmpty());
    EXPECT_THAT(signals["prev_x_session_desc"].Items(), IsEmpty());
    EXPECT_EQ(signals["rev_gen_since_install"], Json::Object({{"fs", 0.0}, {"rv", 0.0}}));
    EXPECT_EQ(signals["attribution"], Json::Object());
}

TEST_F(ZphSignalsTest, OnlyWonGamesCountAsSuccessesWhileEveryGameAddsItsTime) {
    ZphPublisherSignals::Initialize(true, {});
    GameFinishedParameters won{.status = true};
    won.gameDuration = 61'999;
    // The status keeps its default, which must count as a game that was not won.
    GameFinishedParameters lost;
    lost.gameDuration = 30'000;
    sdk.OnGameFinishedEvent(won);
    sdk.OnGameFinishedEvent(lost);
    Collector().SendSignals();
    EXPECT_EQ(Signals()["game_count_success"], 1);
    // 61,999 ms and 30,000 ms make 91,999 ms, reported as 91 whole seconds; rounding up would give
    // 92.
    EXPECT_EQ(Signals()["play_time"], 91);
}

TEST_F(ZphSignalsTest, AnIncidentNamesThePromotedAppOfItsFormatUntilTheNextClose) {
    ZphPublisherSignals::Initialize(true, {});
    // This incident belongs to the rewarded format, so its app must not turn up in the
    // interstitial records below.
    sdk.OnAdIncident({.format = "Rewarded", .reportReasons = "USER_DEFINED_APP", .userDefinedApp = "unknown"});
    sdk.OnAdIncident({.format = "Interstitial", .reportReasons = "X,USER_DEFINED_APP", .userDefinedApp = "app.one"});
    Close(AdFormat::Interstitial, "fs-1", std::nullopt);
    // The first close used up the incident, so this record has no promoted app.
    Close(AdFormat::Interstitial, "fs-2", std::nullopt);
    EXPECT_THAT(Field(Collector().Ads()->ActiveSessionAds(), "promoted_app_id"), ElementsAre("\"app.one\"", "null"));
}

// Under ThreadSanitizer: the SDK's analytics events come from several threads while the signals are sent.
TEST_F(ZphSignalsTest, EventsFromManyThreadsKeepTheRecordsWhole) {
    ZphPublisherSignals::Initialize(true, {});
    constexpr int kThreads = 4;
    constexpr int kEach = 30;
    {
        // The jthreads join when this block ends, so the checks after it run once all events are
        // in.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            // The thread number is captured by value, since the loop goes on changing its variable
            // while the threads run.
            threads.emplace_back([this, thread] {
                for (int ad = 0; ad < kEach; ++ad) {
                    const std::string id = fmt::format("{}-{}", thread, ad);
                    sdk.OnRewardedVideoLoadRequestEvent({.impressionId = id});
                    Load(id);
                    sdk.OnImpressionTrackedEvent({.revenue = 1, .format = AdUnitFormat::RewardedVideo});
                    sdk.OnRewardedVideoClickedEvent({.impressionId = id});
                    Close(AdFormat::RewardedVideo, id, true);
                }
            });
        }
        for (int send = 0; send < 20; ++send) Collector().SendSignals();
    }
    EXPECT_EQ(plugin->CallsNamed("setPublisherSignals").back(),
              "setPublisherSignals " + ZphPublisherSignals::GetLastCollectedSignals().value_or(""))
        << "the plug-in holds the object remembered as the last one";
    // Clicks and closes send nothing, so those after the last send are missing from the object
    // until this call.
    Collector().SendSignals();
    const Json signals = Signals();
    EXPECT_EQ(signals["count_req"], kThreads * kEach);
    EXPECT_EQ(signals["rv_click_count_since_install"], kThreads * kEach);
    // Threads may overwrite each other's held revenue, but each tracks an impression before it
    // closes, and all amounts are 1. Every close therefore books 1, and 4 × 30 closes give 120 in
    // any order. Differing amounts would make the sum depend on timing.
    EXPECT_EQ(signals["rev_gen"]["rv"], static_cast<double>(kThreads * kEach));
    EXPECT_THAT(signals["last_x_session_desc"].Items(), SizeIs(20));
}

}  // namespace
