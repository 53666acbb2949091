/*
 * Hands JSON events to the callback object as the plug-in would, and checks which subscribers run,
 * with which values, on which thread and when. Impressions run at once on the delivering thread,
 * while the other events wait in the ZphEventExecutor's queue until a frame is stepped. That is
 * why most tests deliver first, call StepFrames and only then look at the results. Bad events and
 * throwing subscribers must leave a log line and not stop what comes after them.
 */
#include <thread>

#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "publisher_sdk/zph/zph_event_executor.h"
#include "publisher_sdk/zph/zph_sdk_callbacks.h"
#include "publisher_sdk/zph_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ZphEventsTest : public ZphTest {
protected:
    // The base registers the recorders first. Then the executor is created, without which queued
    // events would never be drained.
    void SetUp() override {
        ZphTest::SetUp();
        ZphEventExecutor::InitializeIfNeeded();
    }

    // As the plug-in delivers an event: through the callback object.
    static void Deliver(const std::string& event) { BackgroundEventCallbackProxy().onEvent(event); }

    std::vector<std::string> heard;
};

TEST_F(ZphEventsTest, MissingMembersTakeTheirDefaults) {
    // Starts out unset, so a subscriber that never ran cannot be mistaken for one that received
    // false.
    std::optional<bool> rewardUser;
    ZphAdInfo hiddenAd;
    ZphSdkCallbacks::Rewarded().OnAdHidden.Add(this, [&](bool reward, const ZphAdInfo& ad) {
        rewardUser = reward;
        hiddenAd = ad;
    });
    std::vector<int> codes;
    ZphSdkCallbacks::Interstitial().OnAdLoadFailed.Add(this, [&](const ZphErrorInfo& error) {
        codes.push_back(error.Code);
        EXPECT_EQ(error.Message, "");
    });
    // This event carries nothing but its name: the reward flag then counts as true, the texts are
    // empty and the revenue is 0.
    Deliver(R"({"name": "OnRewardedAdHiddenEvent"})");
    Deliver(R"({"name": "OnInterstitialLoadFailedEvent", "errorCode": "204"})");
    Deliver(R"({"name": "OnInterstitialLoadFailedEvent"})");
    StepFrames();
    EXPECT_EQ(rewardUser, true);
    EXPECT_EQ(hiddenAd.ToString(), "[ZphAdInfo: name=OnRewardedAdHiddenEvent, id=, adFormat=, revenue=0, creativeId=]");
    // The code arrives as the text "204" and is read as a number. The event without one reports
    // -1.
    EXPECT_THAT(codes, ElementsAre(204, -1));
}

TEST_F(ZphEventsTest, ImpressionsRunAtOnceOnThePlugInsThreadAndTheRestOnTheNextFrame) {
    std::thread::id impressionThread;
    ZphSdkCallbacks::Rewarded().OnAdImpression.Add(this, [&](const ZphAdInfo&) {
        impressionThread = std::this_thread::get_id();
        heard.push_back("impression");
    });
    ZphSdkCallbacks::Rewarded().OnAdLoaded.Add(this, [&](const ZphAdInfo& ad) {
        EXPECT_EQ(ad.Revenue, 12.5);
        heard.push_back("loaded " + ad.Id);
    });
    // The loaded event is delivered first but must be heard second, because it waits for a frame
    // and the impression does not.
    std::jthread plugInThread([] {
        Deliver(R"({"name": "OnRewardedAdLoadedEvent", "id": "rv-1", "revenue": "12.5"})");
        Deliver(R"({"name": "OnRewardedAdImpressionEvent"})");
    });
    // Read before the join: a joined thread no longer has an id to compare with.
    const std::thread::id plugInId = plugInThread.get_id();
    plugInThread.join();
    // No frame has been stepped yet, so only the impression has run. The join also makes it safe
    // to read what the other thread wrote.
    EXPECT_THAT(heard, ElementsAre("impression"));
    EXPECT_EQ(impressionThread, plugInId);
    StepFrames();
    EXPECT_THAT(heard, ElementsAre("impression", "loaded rv-1"));
}

TEST_F(ZphEventsTest, BadEventsAreLoggedAndLaterOnesStillArrive) {
    std::vector<std::string> errors;
    // Keeps only the engine log's error lines. The SDK's own messages are read from the recording
    // logger instead.
    Log::SetListener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    int initialised = 0;
    ZphSdkCallbacks::OnSdkInitialized().Add(this, [&](bool succeeded) {
        EXPECT_TRUE(succeeded);
        ++initialised;
    });
    ZphSdkCallbacks::Interstitial().OnAdClicked.Add(this, [](const ZphAdInfo&) { throw std::runtime_error("oops"); });
    // Failures that are no standard exception, on either thread.
    ZphSdkCallbacks::Interstitial().OnAdDisplayed.Add(this, [](const ZphAdInfo&) { throw 7; });
    ZphSdkCallbacks::Interstitial().OnAdImpression.Add(this, [](const ZphAdInfo&) { throw 42; });
    // The good event comes last, so it arrives only if none of the broken ones before it stopped
    // the delivery or the queue. Its "True" with a capital letter must count as true.
    for (const char* event :
         {"null", "{not json", R"({"id": "x"})", R"({"name": "OnFancyEvent"})",
          R"({"name": "OnInterstitialDisplayedEvent"})", R"({"name": "OnInterstitialImpressionEvent"})",
          R"({"name": "OnInterstitialClickedEvent"})",
          R"({"name": "OnSdkInitializedEvent", "isSuccessfullyInitialized": "True"})"})
        Deliver(event);
    StepFrames();
    Log::SetListener({});
    EXPECT_EQ(initialised, 1);
    const std::vector<std::string> lines = logger->Lines();
    EXPECT_THAT(lines, Contains("[ZphSdk] 1: Failed to forward event due to invalid event data"));
    EXPECT_THAT(lines, Contains(HasSubstr("1: Publisher callback execution failed: ")));
    EXPECT_THAT(lines, Contains("[ZphSdk] 1: Event name is missing in the forwarded event data"));
    EXPECT_THAT(lines, Contains("[ZphSdk] 2: Unknown ZPH Ads event fired: OnFancyEvent"));
    // The impression's subscriber throws on the delivering thread, so the SDK itself catches and
    // logs it, with the event's name.
    EXPECT_THAT(lines, Contains("[ZphSdk] 1: Error in event: OnInterstitialImpressionEvent, an unknown error"));
    // The other two throw while the executor drains the queue, and are logged in the order of
    // delivery: displayed threw a number, so it has no message to show, and clicked threw "oops".
    EXPECT_THAT(errors, ElementsAre("[ZphEventExecutor] Exception during event execution: an unknown error",
                                    "[ZphEventExecutor] Exception during event execution: oops"));
}

TEST_F(ZphEventsTest, ManySubscribersAreWarnedOfAndAllRun) {
    int runs = 0;
    // The address of each int serves as a separate owner, which makes six subscribers: one more
    // than the five allowed without a warning. The vector gets its full size at once, so the
    // addresses stay put.
    std::vector<int> owners(6);
    for (int& owner : owners) ZphSdkCallbacks::Rewarded().OnAdDisplayed.Add(&owner, [&](const ZphAdInfo&) { ++runs; });
    Deliver(R"({"name": "OnRewardedAdDisplayedEvent"})");
    Deliver(R"({"name": "OnRewardedAdClickedEvent"})");
    StepFrames();
    EXPECT_EQ(runs, 6);
    // One warning in all: it is only advice, as the six subscribers still ran.
    EXPECT_THAT(logger->Lines(),
                ElementsAre("[ZphSdk] 2: Event OnRewardedAdDisplayedEvent has too many subscribers (>5)"))
        << "an event without subscribers goes without a word";
}

TEST_F(ZphEventsTest, TheQueueRunsEveryActionAlsoBeforeAndAfterAnExecutorLives) {
    // Static, so the queued actions need no capture. It is set to 0 separately because a static
    // keeps its value if the test is repeated in one process.
    static int plainRuns = 0;
    plainRuns = 0;
    ZphEventExecutor::ExecuteOnMainThread([] { ++plainRuns; });
    // An empty action must not break the drain or count as a run.
    ZphEventExecutor::ExecuteOnMainThread({});
    EXPECT_EQ(plainRuns, 0);
    StepFrames();
    EXPECT_EQ(plainRuns, 1);

    const Ref<ZphEventExecutor> executor = Scenes::Find<ZphEventExecutor>();
    ASSERT_EQ(executor->Object().name, ZphEventExecutor::ExecutorName);
    executor->Object().Destroy();
    // Stepped before the next action is queued, so that the destroyed executor is gone by then.
    StepFrames();
    ZphEventExecutor::ExecuteOnMainThread([] { ++plainRuns; });
    StepFrames();
    EXPECT_EQ(plainRuns, 1) << "nothing drains while no executor lives";
    // The queue does not belong to one executor: the action queued while none lived is run by the
    // new one.
    ZphEventExecutor::InitializeIfNeeded();
    StepFrames();
    EXPECT_EQ(plainRuns, 2);
}

// Under ThreadSanitizer: several plug-in threads deliver while the main thread subscribes and drains.
TEST_F(ZphEventsTest, EventsFromManyThreadsAllArriveOnce) {
    // Impressions are counted on the four plug-in threads at once, so this must be atomic. Hidden
    // events are counted only while the main thread drains, so a plain int is enough there.
    std::atomic<int> impressions = 0;
    int hidden = 0;
    ZphSdkCallbacks::Interstitial().OnAdImpression.Add(this, [&](const ZphAdInfo&) { ++impressions; });
    ZphSdkCallbacks::Interstitial().OnAdHidden.Add(this, [&](bool, const ZphAdInfo&) { ++hidden; });
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    {
        // Leaving this scope destroys the threads, and a jthread joins when destroyed. All
        // deliveries are therefore finished before the last frame drains what is left.
        std::vector<std::jthread> plugIn;
        for (int thread = 0; thread < kThreads; ++thread) {
            plugIn.emplace_back([] {
                for (int event = 0; event < kEach; ++event) {
                    Deliver(R"({"name": "OnInterstitialImpressionEvent"})");
                    Deliver(R"({"name": "OnInterstitialHiddenEvent"})");
                }
            });
        }
        std::vector<int> lateOwners(3);
        // Subscribes and drains while the threads are delivering, which is the overlap this test
        // is after.
        for (int& owner : lateOwners) {
            ZphSdkCallbacks::Interstitial().OnAdClicked.Add(&owner, [](const ZphAdInfo&) {});
            StepFrames();
        }
    }
    StepFrames();
    // 4 threads with 200 events each make 800 of either kind: fewer would mean lost events, more
    // would mean repeated ones.
    EXPECT_EQ(impressions, kThreads * kEach);
    EXPECT_EQ(hidden, kThreads * kEach);
}

}  // namespace
