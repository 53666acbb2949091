/*
 * Plays rewarded ads in the running game and reads back what the publisher bridge made of them:
 * the collected signals as JSON, the widgets of the debugger pages, and the log. The fixture shows
 * an ad through AdsControlManager and counts rewards, while the free helpers turn signals and
 * widgets into values that can be compared. Restarting the game within a test shows which values
 * belong to one session and which are kept in the save. The last two tests open no menu and use
 * the configuration wrapper and the text converter directly.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "monetization/ads/ads_control_manager.h"
#include "publisher_sdk/debugger/zph_debugger_screen.h"
#include "publisher_sdk/zph/zph_context_sdk.h"
#include "publisher_sdk/zph/zph_publisher_signals.h"
#include "publisher_sdk/zph/zph_sdk.h"
#include "publisher_sdk/zph_fixture.h"
#include "shell/menu_test.h"

namespace {

using Kestrix::Pellory::Debugger::Screen;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// If nothing has been collected yet, the text "null" is parsed instead, so the caller gets a JSON
// null.
Json Signals() {
    return Json::Parse(ZphPublisherSignals::GetLastCollectedSignals().value_or("null"), "the signals");
}

// Keeps the order in which the object lists its members, so that ElementsAre checks the order as
// well as the names.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.Members()) keys.push_back(key);
    return keys;
}

// The count goes down only on a matching label, because && skips the decrement otherwise. With
// occurrence 1, the first match sees 1 and lowers it to 0, and the second match is taken. A widget
// without a value gives an empty text, and a missing widget gives "(none)", so the two can be told
// apart.
std::string ValueOf(const Screen& screen, std::string_view label, int occurrence = 0) {
    for (const Screen::Widget& widget : screen.Widgets())
        if (widget.label == label && occurrence-- == 0) return widget.value ? widget.value() : "";
    return "(none)";
}

// Presses the first widget with this label and stops there. If there is none, the test is marked
// as failed but runs on.
void Press(const Screen& screen, std::string_view label) {
    for (const Screen::Widget& widget : screen.Widgets())
        if (widget.label == label) return widget.press({});
    ADD_FAILURE() << "No " << label;
}

class BridgeInGameTest : public MenuTest {
protected:
    // Only the first callback counts, so rewards stays at 0 for an ad that does not pay out. The
    // five frames give the ad and its callbacks time to finish before the caller checks anything.
    void WatchRewarded() {
        AdsControlManager::Instance()->ShowRewarded(
            AdsControlManager::Instance().Get(), [this] { ++rewards; }, [] {}, "Revive");
        game.StepFrames(5);
    }

    int rewards = 0;
};

TEST_F(BridgeInGameTest, ARewardedAdLeavesSignalsInOrderAndRecordsThatSurviveARestart) {
    OpenMenu();
    WatchRewarded();
    EXPECT_EQ(rewards, 1);
    const Json signals = Signals();
    EXPECT_THAT(
        Keys(signals),
        ElementsAre("dravel_version", "pellory_version", "plugin_version", "session_id", "install_date",
                    "session_start_date", "app_open_count_since_install", "session_count_since_install", "yxo_user_id",
                    "mmp_id", "game_count_since_install", "game_count", "perf_metrics", "game_count_success",
                    "play_time", "total_time", "attribution", "fs_load_index", "rv_load_index",
                    "fs_count_since_install", "rv_count_since_install", "fs_click_count_since_install",
                    "rv_click_count_since_install", "rev_gen", "rev_gen_since_install", "yxo_impression_id",
                    "yxo_fs_impression_id", "yxo_rv_impression_id", "count_req", "has_last_click",
                    "last_x_session_desc", "prev_x_session_desc", "first_x_session_desc", "has_skip_prior_rv",
                    "purchase_since_install", "is_premium", "contextsdk_signals"));
    EXPECT_EQ(signals["rv_count_since_install"], 1);
    // The ad's cpm of 12.0 is a price per thousand views, so one view earns 12.0 / 1000 = 0.012.
    EXPECT_EQ(signals["rev_gen"]["rv"], 0.012);
    EXPECT_EQ(signals["attribution"], Json::Object({{"network", "Organic"}}));
    EXPECT_EQ(signals["contextsdk_signals"], Json::Object());
    // The session's list may also hold ads that were not shown, so the shown one is searched for.
    // If several were shown, the last would win.
    Json watched;
    for (const Json& ad : signals["last_x_session_desc"].Items())
        if (ad["is_shown"] == 1) watched = ad;
    // The date cannot be known beforehand and is copied from the record itself, so every other
    // member is compared but not this one.
    EXPECT_EQ(watched, Json::Object({{"placement", "rv"},
                                     {"crea_id", "placeholder-video"},
                                     {"review_crea_id", "placeholder-video"},
                                     {"ad_network", "Zph"},
                                     {"cpm", 12.0},
                                     {"date", watched["date"]},
                                     {"duration", 0},
                                     {"is_shown", 1},
                                     {"is_clicked", 0},
                                     {"is_skipped", 0}}));

    // The save outlives the restart but the session does not. The watched ad moves to the previous
    // session's list, and the revenue since install stays at 0.012 while the session's own returns
    // to 0.
    game.Restart();
    game.Step(0.5f);
    const Json later = Signals();
    EXPECT_THAT(later["prev_x_session_desc"].Items(), Contains(watched));
    EXPECT_THAT(later["first_x_session_desc"].Items(), Contains(watched));
    EXPECT_EQ(later["rev_gen_since_install"]["rv"], 0.012);
    EXPECT_EQ(later["rev_gen"]["rv"], 0.0);
    EXPECT_EQ(later["app_open_count_since_install"], 2);
    // This key appears only now: the exact list of the first launch above does not have it, as
    // there was no earlier session.
    EXPECT_EQ(later["prev_session_start_date"], signals["session_start_date"]);
}

TEST_F(BridgeInGameTest, WithoutConsentTheSignalsHaveOneEntryAndAdvertisementsStillPlay) {
    // Set before the menu opens, so that the launch already runs without consent.
    game.SetConsent(false);
    OpenMenu();
    WatchRewarded();
    EXPECT_EQ(rewards, 1);
    // ElementsAre allows no further keys, so this also proves that nothing else was collected.
    EXPECT_THAT(Keys(Signals()), ElementsAre("dravel_version"));
}

TEST_F(BridgeInGameTest, ASkippedAdRewardsNothingAndSaysSo) {
    OpenMenu();
    game.services.ads = AdOutcome::Skipped;
    WatchRewarded();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Signals()["has_skip_prior_rv"], 1);
}

TEST_F(BridgeInGameTest, TheDebuggerPagesSwitchTestAdsAndNeverShowTheKey) {
    OpenMenu();
    ZphDebuggerScreen page;
    Screen screen;
    page.SetupScreen(screen);
    EXPECT_EQ(ValueOf(screen, "ZPH Initialized"), "Yes");
    EXPECT_EQ(ValueOf(screen, "Enable Test Ads"), "Off");
    Press(screen, "Enable Test Ads");
    // The press must reach two places: the save, so that the choice lasts, and the plug-in, whose
    // snapshot reports it at once.
    EXPECT_EQ(Save::GetInt("zph_test_ads_enabled"), 1);
    EXPECT_THAT(*ZphSdk::LogSdkStateSnapshot(), HasSubstr("\"testMode\": true"));
    Press(screen, "Copy SDK Info");
    EXPECT_THAT(game.device.clipboard, HasSubstr("\"initialized\": true"));

    game.Restart();
    EXPECT_THAT(*ZphSdk::LogSdkStateSnapshot(), HasSubstr("\"testMode\": true")) << "applied again at the start";

    ZphContextSDKDebuggerScreen context;
    Screen contextScreen;
    context.SetupScreen(contextScreen);
    EXPECT_EQ(ValueOf(contextScreen, "Initialized"), "No");
    // An empty text means that the widget is there with nothing to show. A missing widget would
    // have given "(none)".
    EXPECT_EQ(ValueOf(contextScreen, "SDK Version"), "");
    EXPECT_EQ(ValueOf(contextScreen, "Golden Signals"), "{}");
    EXPECT_EQ(ValueOf(contextScreen, "Delay"), "150 ms");
    // Two widgets carry this label, and occurrence 1 picks the second, which answers with No.
    EXPECT_EQ(ValueOf(contextScreen, "License Key", 1), "No");
}

TEST(ZphContextSDK, StartsOnlyOnceWithAnEnabledConfigurationAndAKeyThatItNeverLogs) {
    Engine engine;
    std::vector<std::string> lines;
    // The listener holds a reference to lines, so it is removed again before the test ends.
    Log::SetListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    ZphContextSDK disabled;
    // Every key in this test contains the same word, so the single search at the end covers them
    // all.
    disabled.Initialize({.enabled = false, .licenseKey = "hush-1", .delay = 90});
    EXPECT_FALSE(disabled.IsInitialized());
    // The configuration is stored even though the start was refused, so its delay of 90 can be
    // read back.
    EXPECT_EQ(ZphContextSDK::LoadedContextSDKConfiguration().delay, 90u);

    ZphContextSDK keyless;
    // The defaults leave the wrapper enabled but without a key, so the refusal comes from the key
    // check and not from the enabled flag.
    keyless.Initialize({});
    EXPECT_FALSE(keyless.IsInitialized());

    ZphContextSDK wrapper;
    wrapper.Initialize({.licenseKey = "hush-2", .delay = 200});
    // Ignored, because the wrapper is already running: the delay stays at 200 instead of becoming
    // 300.
    wrapper.Initialize({.licenseKey = "hush-3", .delay = 300});
    EXPECT_TRUE(wrapper.IsInitialized());
    EXPECT_EQ(ZphContextSDK::LoadedContextSDKConfiguration().delay, 200u);
    EXPECT_EQ(wrapper.GetLatestSignals(), Json::Object());
    Log::SetListener({});
    // Four calls to Initialize but three lines: the repeated start is passed over in silence.
    EXPECT_THAT(lines, ElementsAre(HasSubstr("because the configuration is disabled."),
                                   HasSubstr("because the license key is empty."), HasSubstr("200 ms")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("hush"))));
}

TEST(ZphDictionaryConverter, TurnsTextsIntoTheValuesTheyRead) {
    // A text becomes a bool or a number if it reads as one, exponents included, so "1e3" gives
    // 1000. Anything else, such as "abc", stays text.
    const Json converted = ZphDictionaryConverter::ConvertValues(
        {{"flag", "true"}, {"count", "42"}, {"ratio", "4.5"}, {"word", "abc"}, {"big", "1e3"}});
    EXPECT_EQ(converted["flag"], true);
    EXPECT_EQ(converted["count"], 42);
    EXPECT_EQ(converted["ratio"].Float(0), 4.5f);
    EXPECT_EQ(converted["word"], "abc");
    EXPECT_EQ(converted["big"].Float(0), 1000);
}

}  // namespace
