/*
 * Checks what ZphSdk tells the native plug-in and in which order, by comparing the lines that
 * RecordingPlugin kept. It covers a standalone start, a start with mediation, the debug switches,
 * and a device without the plug-in, where calls must come to nothing quietly. The logger's level
 * filter and the readers for loosely typed event values are tested on their own at the end.
 */
#include "publisher_sdk/zph/zph_sdk.h"
#include "engine/storage/save.h"
#include "publisher_sdk/zph/zph_preferences.h"
#include "publisher_sdk/zph/zph_sdk_utils.h"
#include "publisher_sdk/zph_fixture.h"
#include "services/configuration.h"
#include "services/local/local_publisher_sdk.h"
#include "services/purchase_service.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Starts in standalone mode, the one in which the SDK initialises the plug-in itself.
void Start(bool consent, const Json& extras = Json::Object()) {
    ZphSdk::Initialize(ZphSdkInitializationMode::Standalone, consent, extras, {});
}

TEST_F(ZphTest, TheParametersReachThePlugInBeforeItIsInitialisedAndOnlyOnce) {
    // Saved before the start, which picks it up: this is where the verbose logging and the
    // sampling percentage in the calls below come from.
    Save::SetInt(ZphPreferences::kDebugModeKey, 1);
    Start(false, Json::Object({{"tcf_mode", 0}, {"x", "y"}}));
    // The caller's own tcf_mode 0 is sent first and the one derived from consent after it, so the
    // plug-in hears the consent's value last. That value is 2 without consent and 1 with it. The
    // signals go out before everything else, and initialize comes last.
    EXPECT_THAT(
        plugin->Calls(),
        ElementsAre(StartsWith("setPublisherSignals {\"dravel_version\""),
                    "setSdkParameter enable_self_attribution_tracking true", "setSdkParameter tcf_mode 0",
                    "setSdkParameter x y", "setSdkParameter tcf_mode 2", "setTestMode false", "setVerboseLogging true",
                    "setSdkParameter diagnostic_sampling_percentage 100", "initialize"));
    // The recorded line "initialize" does not show the callback, so its arrival is checked
    // separately.
    ASSERT_TRUE(plugin->callback);

    Start(true);
    // Starting again must not initialise the plug-in twice, yet the new consent is still passed on
    // as tcf_mode 1. No second 0 appears, because this start has no extras.
    EXPECT_THAT(plugin->CallsNamed("initialize"), ElementsAre("initialize"));
    EXPECT_THAT(plugin->CallsNamed("setSdkParameter tcf_mode"),
                ElementsAre("setSdkParameter tcf_mode 0", "setSdkParameter tcf_mode 2", "setSdkParameter tcf_mode 1"));
    EXPECT_THAT(plugin->CallsNamed("setPublisherSignals"), testing::SizeIs(1)) << "consent is read once";
}

TEST_F(ZphTest, WithMediationThePlugInHearsParametersButIsNeverGivenTheCallback) {
    ZphSdk::Initialize(ZphSdkInitializationMode::WithMediation, true, Json::Object(), {});
    // The callback is handed over with initialize, so without that call the plug-in has nobody to
    // report events to. The parameters are sent all the same.
    EXPECT_THAT(plugin->CallsNamed("initialize"), IsEmpty());
    EXPECT_THAT(plugin->CallsNamed("setSdkParameter tcf_mode"), ElementsAre("setSdkParameter tcf_mode 1"));
}

TEST_F(ZphTest, DebugModeOffSendsOnlyTheSwitch) {
    ZphSdk::SetDebugModeEnabled(false);
    ZphSdk::SetTestAdsEnabled(true);
    // Switching debug mode off sends no sampling percentage, unlike the start with debug mode on.
    // The test ads have a switch of their own.
    EXPECT_THAT(plugin->Calls(), ElementsAre("setVerboseLogging false", "setTestMode true"));
}

// Not derived from ZphTest, whose SetUp would register the very plug-in that must be absent here.
class NoPlugInTest : public testing::Test {
protected:
    Engine engine;
};

TEST_F(NoPlugInTest, WithoutThePlugInEveryCallIsSkippedAndOnlyTheCreationIsLogged) {
    auto logger = std::make_shared<RecordingLogger>();
    ZphLogger::SetCustomLogger(logger);
    Services::Install({}, std::make_unique<LocalPublisherSdk>(Json(), std::make_shared<ScriptedScreens>(), nullptr),
                      nullptr);
    // Registers a class under another name, so the lookup fails for want of the right class and
    // not because the registry is empty.
    Services::Plugins().Register("some.other.Plugin", std::make_shared<RecordingPlugin>());
    Start(false);
    ZphSdk::LoadRewardedAd();
    ZphSdk::ShowRewardedAd();
    // Passes only if all three answers are false: a missing plug-in counts as neither initialised
    // nor ready.
    EXPECT_FALSE(ZphSdk::IsSdkInitialized() || ZphSdk::IsRewardedAdReady() || ZphSdk::IsInterstitialReady());
    EXPECT_EQ(ZphSdk::LogSdkStateSnapshot(), std::nullopt);
    // Exactly one line, although many calls were made: the failed creation is logged once and the
    // skipped calls stay silent.
    EXPECT_THAT(logger->Lines(), ElementsAre(HasSubstr("No native class zph.ads.ZphPlugin")));
}

TEST_F(ZphTest, TheDebugInfoIsTheLastSignalsSentAndTheSnapshotThePlugInsOwn) {
    // No signals have been sent before the start, so there is nothing to give back.
    EXPECT_EQ(ZphSdk::LogSdkDebugInfo(), std::nullopt);
    plugin->snapshot = "state";
    EXPECT_EQ(ZphSdk::LogSdkStateSnapshot(), "state");
    Start(false);
    EXPECT_THAT(ZphSdk::LogSdkDebugInfo().value_or(""), StartsWith("{\"dravel_version\":"));
    // The one call comes from the snapshot. LogSdkDebugInfo answered twice without asking the
    // plug-in.
    EXPECT_THAT(plugin->CallsNamed("logSdkDebugInfo"), testing::SizeIs(1));
}

TEST(ZphLogger, WritesNothingAboveItsLevel) {
    Engine engine;
    auto logger = std::make_shared<RecordingLogger>();
    ZphLogger::SetCustomLogger(logger);
    const auto logAll = [] {
        ZphLogger::LogError("e");
        ZphLogger::LogWarning("w");
        ZphLogger::LogDebug("d");
    };
    // Level numbers rise as messages matter less: error is 1 and warning 2. At Warning the debug
    // line is dropped, and at None all three are, so two of the six lines remain.
    ZphLogger::SetCurrentLogLevel(ZphLogger::LogLevel::Warning);
    logAll();
    ZphLogger::SetCurrentLogLevel(ZphLogger::LogLevel::None);
    logAll();
    EXPECT_THAT(logger->Lines(), ElementsAre("[ZphSdk] 1: e", "[ZphSdk] 2: w"));
}

TEST(ZphSdkUtils, ReadsEveryNumberStyleAndFallsBackOnTheRest) {
    // Numbers may come with spaces, thousands separators, an exponent, or parentheses that mean a
    // negative value, so " (1,200) " reads as -1200.
    const Json event = Json::Object({{"whole", "12.0"},
                                     {"half", "12.5"},
                                     {"spaced", " (1,200) "},
                                     {"exponent", "3e2"},
                                     {"number", 7},
                                     {"shout", " TRUE "},
                                     {"flag", false},
                                     {"word", "maybe"},
                                     {"none", Json()}});
    using namespace ZphSdkUtils;
    EXPECT_EQ(GetIntFromDictionary(event, "whole", -1), 12);
    // 12.5 is not a whole number and is not rounded, so the fallback is returned, while "12.0"
    // above passes as 12.
    EXPECT_EQ(GetIntFromDictionary(event, "half", -1), -1);
    EXPECT_EQ(GetIntFromDictionary(event, "spaced", -1), -1200);
    EXPECT_EQ(GetIntFromDictionary(event, "exponent", -1), 300);
    EXPECT_EQ(GetIntFromDictionary(event, "none", -1), -1);
    EXPECT_EQ(GetDoubleFromDictionary(event, "half", 0), 12.5);
    EXPECT_EQ(GetDoubleFromDictionary(event, "word", 4), 4);
    EXPECT_EQ(GetStringFromDictionary(event, "number", ""), "7");
    // Here the whole event is null and not just one member, and the fallback still applies.
    EXPECT_EQ(GetStringFromDictionary(Json(), "number", "gone"), "gone");
    // In these two checks the fallback is the opposite of the stored value, so it cannot make them
    // pass by accident. The last check does want the fallback, since "maybe" is neither true nor
    // false.
    EXPECT_TRUE(GetBoolFromDictionary(event, "shout", false));
    EXPECT_FALSE(GetBoolFromDictionary(event, "flag", true));
    EXPECT_TRUE(GetBoolFromDictionary(event, "word", true));
}

}  // namespace
