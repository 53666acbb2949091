/*
 * Gathers app, advertisement and context signals into one JSON object and hands its text to
 * ZphSdk. With consent, Initialize creates the three collectors, connects them to the publisher
 * SDK's events and sends a first object. Load requests and finished loads send a new one, while
 * the other events only update state that the next send picks up. Without consent there are no
 * collectors or subscriptions, and the object holds a single entry.
 */
#include "publisher_sdk/zph/zph_publisher_signals.h"

#include "engine/engine.h"
#include "engine/scene/per_launch.h"
#include "publisher_sdk/main_thread_executor.h"
#include "publisher_sdk/sdk_utilities.h"
#include "publisher_sdk/zph/zph_logger.h"
#include "publisher_sdk/zph/zph_sdk.h"
#include "publisher_sdk/zph/zph_signals_helper.h"
#include "services/publisher_sdk.h"
#include "services/services.h"

namespace {

using SdkUtilities::AddIfNotNull;
using SdkUtilities::ToIsoFormat;
namespace Trigger = ZphContextSDKTriggerNames;

PublisherSdk& Sdk() {
    return Services::Sdk();
}

// Gives nothing while the storage has no first launch recorded; AddSignals then passes an empty
// text on.
std::optional<std::string> FirstLaunchDate() {
    const auto first = Sdk().GetAnalyticsStorage().firstAppLaunch;
    if (!first) return std::nullopt;
    return ToIsoFormat(*first);
}

}  // namespace

// Takes the values that stay fixed for this collector's life. Members are initialised in the order
// the class declares them, whatever the order here, so startTime has to be declared before
// launchStartDate, and launchStartDate before previousLaunchStartDate, since each is computed from
// the one before. initialGameCount is the baseline from which AddSignals derives the session's
// games.
ZphAppSignalsCollector::ZphAppSignalsCollector()
    : engineVersion(Engine::kVersion),
      sdkVersion(Sdk().Version()),
      firstLaunchDate(FirstLaunchDate()),
      analyticsUserId(Sdk().AnalyticsUserId()),
      startTime(DateTime::UtcNow()),
      launchStartDate(ToIsoFormat(startTime)),
      previousLaunchStartDate(ZphSignalsHelper::GetAndUpdateSessionDate(kSessionStartDateKey, launchStartDate)),
      appOpenCount(Sdk().GetAnalyticsStorage().appLaunchCount),
      initialGameCount(Sdk().GetAnalyticsStorage().gameCount),
      attributionData(ZphSignalsHelper::GetAttributionData(kAttributionDataKey)) {}

void ZphAppSignalsCollector::OnGameFinished(const GameFinishedParameters& parameters) {
    const std::scoped_lock lock(mutex);
    if (parameters.status) ++gameWonCount;
    // Each game's duration is divided by 1000 and cut to a whole number before it is added: two
    // games of 1900 add 1 each, giving 2. A missing duration adds 0.
    playTime += static_cast<int>(parameters.gameDuration.value_or(0) / 1000);
}

void ZphAppSignalsCollector::OnPerformanceMetrics(const PerformanceMetricsInfo& info) {
    const std::scoped_lock lock(mutex);
    // Replaces the previous report; the frame counts are not summed here.
    perfMetrics = {.BadFrames = info.badFrames, .TerribleFrames = info.terribleFrames};
}

void ZphAppSignalsCollector::OnAttributionChanged(const AttributionInfo& info) {
    ZphAttributionData data{.Network = info.network,
                            .Campaign = info.campaign,
                            .CostType = info.costType,
                            .CostAmount = info.costAmount,
                            .CostCurrency = info.costCurrency};
    {
        // The lock covers only the assignment, so a concurrent AddSignals sees either the old
        // record or the new one, never a mixture.
        const std::scoped_lock lock(mutex);
        attributionData = data;
    }
    // The task captures a copy of the record and not the collector, so it can run later without
    // needing the collector's lock or lifetime.
    MainThreadExecutor::Execute([data] {
        try {
            ZphSignalsHelper::SaveAttributionData(kAttributionDataKey, data);
        } catch (const std::exception&) {
            // The record is saved again at the next change.
        }
    });
}

int ZphAppSignalsCollector::PlayTime() const {
    const std::scoped_lock lock(mutex);
    return playTime;
}

int ZphAppSignalsCollector::GameWonCount() const {
    const std::scoped_lock lock(mutex);
    return gameWonCount;
}

// Keeps the id once it is non-empty. Until then each call asks the SDK again, so an id that
// arrives late still reaches a later signals object. It takes no lock itself, because AddSignals
// calls it with the mutex already held.
std::string ZphAppSignalsCollector::AttributionUserId() {
    if (attributionUserId.empty()) {
        const auto attribution = Sdk().GetAttributionData();
        attributionUserId = attribution ? attribution->userId : std::string();
    }
    return attributionUserId;
}

void ZphAppSignalsCollector::AddSignals(Json& signals) {
    const AnalyticsStorage storage = Sdk().GetAnalyticsStorage();
    const AnalyticsVisit visit = Sdk().CurrentVisit();
    const std::scoped_lock lock(mutex);
    AddIfNotNull(signals, "dravel_version", engineVersion);
    AddIfNotNull(signals, "pellory_version", sdkVersion);
    signals.Set("plugin_version", ZphSdk::PluginVersion);
    AddIfNotNull(signals, "session_id", visit.id);
    AddIfNotNull(signals, "install_date", firstLaunchDate.value_or(""));
    AddIfNotNull(signals, "session_start_date", launchStartDate);
    AddIfNotNull(signals, "prev_session_start_date", previousLaunchStartDate);
    signals.Set("app_open_count_since_install", appOpenCount);
    signals.Set("session_count_since_install", visit.count);
    AddIfNotNull(signals, "yxo_user_id", analyticsUserId);
    AddIfNotNull(signals, "mmp_id", AttributionUserId());
    // The session's games are the difference from the count at construction: with 115 games then
    // and 120 now, game_count is 5 and game_count_since_install is 120.
    const ZphGameCount games{.TotalSinceInstall = storage.gameCount,
                             .SessionCount = storage.gameCount - initialGameCount};
    signals.Set("game_count_since_install", games.TotalSinceInstall);
    signals.Set("game_count", games.SessionCount);
    signals.Set("perf_metrics",
                Json::Object({{"bad_frames", perfMetrics.BadFrames}, {"terrible_frames", perfMetrics.TerribleFrames}}));
    signals.Set("game_count_success", gameWonCount);
    signals.Set("play_time", playTime);
    // Whole seconds since construction, cut down from ticks. The clamp gives 0 if the clock was
    // set back past startTime, and keeps the cast to int within range.
    const std::int64_t totalSeconds = (DateTime::UtcNow() - startTime).ticks / TimeSpan::kTicksPerSecond;
    signals.Set("total_time", static_cast<int>(std::clamp<std::int64_t>(totalSeconds, 0, INT32_MAX)));
    // The store id of the app is known on iOS only.
    signals.Set("attribution", attributionData.ToDictionary());
}

// If the configuration is disabled or has no licence key, contextSdk stays uninitialised and the
// collector can still be used.
ZphContextSDKSignalsCollector::ZphContextSDKSignalsCollector(const ZphContextSDKConfiguration& configuration) {
    contextSdk.Initialize(configuration);
}

ZphSignalsCollector::~ZphSignalsCollector() {
    // Subscribe runs only with consent, so without it there is nothing to remove.
    if (!canCollectSignals) return;
    PublisherSdk& sdk = Sdk();
    // A braced list in a range loop needs a single element type, so only events of the same type
    // can share this loop.
    for (auto* event :
         {&sdk.OnInterstitialLoadRequestEvent, &sdk.OnRewardedVideoLoadRequestEvent, &sdk.OnInterstitialShownEvent,
          &sdk.OnRewardedVideoShownEvent, &sdk.OnInterstitialShowFailedEvent, &sdk.OnRewardedVideoShowFailedEvent,
          &sdk.OnInterstitialClickedEvent, &sdk.OnRewardedVideoClickedEvent})
        event->RemoveAll(this);
    sdk.OnImpressionTrackedEvent.RemoveAll(this);
    sdk.OnInterstitialLoadedEvent.RemoveAll(this);
    sdk.OnRewardedVideoLoadedEvent.RemoveAll(this);
    sdk.OnInterstitialDismissedEvent.RemoveAll(this);
    sdk.OnRewardedVideoClosedEvent.RemoveAll(this);
    sdk.OnTrackPerformanceMetricsEvent.RemoveAll(this);
    sdk.OnAttributionChangedEvent.RemoveAll(this);
    sdk.OnInterstitialAdReviewEvent.RemoveAll(this);
    sdk.OnRewardedVideoAdReviewEvent.RemoveAll(this);
    sdk.OnAdIncident.RemoveAll(this);
}

void ZphSignalsCollector::Initialize(bool consent, const ZphContextSDKConfiguration& contextSDKConfiguration) {
    if (isInitialized) return;
    // Set before the work starts, so the first call decides: a failed attempt is not repeated, and
    // a later call with another consent value changes nothing.
    isInitialized = true;
    canCollectSignals = consent;
    try {
        // Comes before Subscribe, whose attribution handler posts its save to this executor.
        MainThreadExecutor::Prepare();
        if (consent) {
            app = std::make_unique<ZphAppSignalsCollector>();
            ads = std::make_unique<ZphAdsSignalsCollector>();
            context = std::make_unique<ZphContextSDKSignalsCollector>(contextSDKConfiguration);
            // Must follow the creation of all three collectors, because the handlers use app, ads
            // and context without null checks.
            Subscribe();
        }
        // Also runs without consent, where BuildSignals needs no collector.
        SendSignals();
    } catch (const std::exception& error) {
        ZphLogger::LogError(std::string("Zph publisher signals: initialization error: ") + error.what());
    }
}

// Each handler is registered with this as its owner, the key the destructor passes to RemoveAll.
// The placement text is chosen here: "fs" for interstitials and "rv" for rewarded videos, so both
// kinds share the same On... methods.
void ZphSignalsCollector::Subscribe() {
    PublisherSdk& sdk = Sdk();
    sdk.OnGameFinishedEvent.Add(this, [this](const GameFinishedParameters& game) { app->OnGameFinished(game); });
    sdk.OnImpressionTrackedEvent.Add(this, [this](const auto& info) { ads->UpdateAdImpressionInfo(info); });
    sdk.OnInterstitialLoadRequestEvent.Add(this, [this](const auto& info) { OnLoadRequest("fs", info); });
    sdk.OnInterstitialLoadedEvent.Add(this, [this](const auto& info) { OnLoaded("fs", info); });
    sdk.OnInterstitialShownEvent.Add(this, [this](const auto& info) { OnShown("fs", info); });
    sdk.OnInterstitialShowFailedEvent.Add(this, [this](const auto& info) { OnShowFailed(info); });
    sdk.OnInterstitialClickedEvent.Add(this, [this](const auto& info) { OnClicked("fs", info); });
    sdk.OnInterstitialDismissedEvent.Add(this, [this](const auto& info) { OnClosed("fs", info); });
    sdk.OnRewardedVideoShownEvent.Add(this, [this](const auto& info) { OnShown("rv", info); });
    sdk.OnRewardedVideoShowFailedEvent.Add(this, [this](const auto& info) { OnShowFailed(info); });
    sdk.OnRewardedVideoClickedEvent.Add(this, [this](const auto& info) { OnClicked("rv", info); });
    sdk.OnRewardedVideoClosedEvent.Add(this, [this](const auto& info) { OnClosed("rv", info); });
    sdk.OnTrackPerformanceMetricsEvent.Add(this, [this](const auto& info) { app->OnPerformanceMetrics(info); });
    sdk.OnRewardedVideoLoadRequestEvent.Add(this, [this](const auto& info) { OnLoadRequest("rv", info); });
    sdk.OnRewardedVideoLoadedEvent.Add(this, [this](const auto& info) { OnLoaded("rv", info); });
    sdk.OnAttributionChangedEvent.Add(this, [this](const auto& info) { app->OnAttributionChanged(info); });
    sdk.OnInterstitialAdReviewEvent.Add(this, [this](const auto& info) { ads->UpdateAdReviewInfo("fs", &info); });
    sdk.OnRewardedVideoAdReviewEvent.Add(this, [this](const auto& info) { ads->UpdateAdReviewInfo("rv", &info); });
    sdk.OnAdIncident.Add(this, [this](const auto& info) { ads->UpdateAdIncidentInfo(info); });
}

void ZphSignalsCollector::OnLoadRequest(const std::string& placement, const AdAnalyticsInfo& info) {
    context->RefreshSignal(Trigger::TriggerADLoadRequest, info.impressionId);
    ads->UpdateLoadRequestInfo(placement, info);
    // Sent last, so that the new object already counts this request.
    SendSignals();
}

void ZphSignalsCollector::OnLoaded(const std::string& placement, const AdLoadedAnalyticsInfo& info) {
    context->RefreshSignal(Trigger::TriggerADLoaded, info.impressionId);
    ads->UpdateAdLoadedInfo(placement, info);
    // Follows the update for the same reason as in OnLoadRequest: the object should include the
    // advertisement just loaded.
    SendSignals();
}

void ZphSignalsCollector::OnShown(const std::string& placement, const AdAnalyticsInfo& info) {
    context->RefreshSignal(Trigger::TriggerADShown, info.impressionId);
    // Nothing is sent here; the change goes out with the next SendSignals.
    ads->UpdateAdShownInfo(placement);
}

// Only the context service hears of a failed show. The advertisement records are left alone, which
// is why no placement is passed.
void ZphSignalsCollector::OnShowFailed(const AdAnalyticsInfo& info) {
    context->RefreshSignal(Trigger::TriggerADShowFailed, info.impressionId);
}

void ZphSignalsCollector::OnClicked(const std::string& placement, const AdAnalyticsInfo& info) {
    context->RefreshSignal(Trigger::TriggerADClicked, info.impressionId);
    ads->UpdateAdClickInfo(placement, &info);
}

void ZphSignalsCollector::OnClosed(const std::string& placement, const AdClosedAnalyticsInfo& info) {
    context->RefreshSignal(Trigger::TriggerADClosed, info.impressionId);
    // Repeats the trigger and id that ZphContextSDK::Initialize uses after setup, so the context
    // is refreshed again once an advertisement has closed.
    context->RefreshSignal(Trigger::TriggerBeforeBidRequest, Trigger::UnknownAdId);
    ads->UpdateAdCloseInfo(placement, info);
}

Json ZphSignalsCollector::BuildSignals() {
    // Has to return before the lines below, since the collectors are null without consent.
    if (!canCollectSignals) return Json::Object({{"dravel_version", Sdk().Version()}});
    Json signals = Json::Object();
    app->AddSignals(signals);
    ads->AddSignals(signals);
    signals.Set("contextsdk_signals", context->GetLatestSignals());
    return signals;
}

// Builds, remembers and hands over one object. A standard exception is logged here and goes no
// further, so it does not reach the event handlers that call this. If building fails, the
// previously remembered text stays.
void ZphSignalsCollector::SendSignals() {
    // One object at a time, from whichever thread: the plug-in's latest object is then always the one remembered.
    const std::scoped_lock sending(sendMutex);
    try {
        std::string text = BuildSignals().Dump();
        {
            // A second, briefly held lock: a reader of the remembered text need not wait while an
            // object is built or handed to the plug-in.
            const std::scoped_lock lock(sentMutex);
            lastCollectedSignals = text;
        }
        ZphSdk::SetPublisherSignals(text);
    } catch (const std::exception& error) {
        ZphLogger::LogError(std::string("Send Publisher Signals error: ") + error.what());
    }
}

// Returns a copy made under the lock, or nothing if no object has been built yet.
std::optional<std::string> ZphSignalsCollector::LastCollectedSignals() const {
    const std::scoped_lock lock(sentMutex);
    return lastCollectedSignals;
}

// The collector belongs to the launch, so the static functions below all reach the same one.
ZphSignalsCollector& ZphPublisherSignals::Instance() {
    return PerLaunch<ZphSignalsCollector>();
}

void ZphPublisherSignals::Initialize(bool consent, const ZphContextSDKConfiguration& contextSDKConfiguration) {
    Instance().Initialize(consent, contextSDKConfiguration);
}

std::optional<std::string> ZphPublisherSignals::GetLastCollectedSignals() {
    return Instance().LastCollectedSignals();
}
