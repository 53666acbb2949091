#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/scene/ref.h"
#include "publisher_sdk/zph/zph_ads_signals_collector.h"
#include "publisher_sdk/zph/zph_context_sdk.h"
#include "services/sdk_records.h"

// The app's and this launch's part of the publisher signals. Finished games, performance reports and attribution may
// arrive on any thread, so a lock guards what changes.
class ZphAppSignalsCollector {
public:
    static constexpr char kSessionStartDateKey[] = "session_start_date_key";
    static constexpr char kAttributionDataKey[] = "attribution_data_key";

    ZphAppSignalsCollector();

    void OnGameFinished(const GameFinishedParameters& parameters);
    void OnPerformanceMetrics(const PerformanceMetricsInfo& info);
    void OnAttributionChanged(const AttributionInfo& info);

    // The entries from "dravel_version" to "attribution", in the signals object's order.
    void AddSignals(Json& signals);

    int PlayTime() const;
    int GameWonCount() const;

private:
    std::string AttributionUserId();  // under the lock

    const std::string engineVersion;
    const std::string sdkVersion;
    const std::optional<std::string> firstLaunchDate;
    const std::string analyticsUserId;
    const DateTime startTime;
    const std::string launchStartDate;
    const std::string previousLaunchStartDate;
    const int appOpenCount;
    const int initialGameCount;

    mutable std::mutex mutex;
    int playTime = 0;
    int gameWonCount = 0;
    ZphPerfMetrics perfMetrics;
    ZphAttributionData attributionData;
    std::string attributionUserId;
};

// The context signals, from a wrapper of its own.
class ZphContextSDKSignalsCollector {
public:
    explicit ZphContextSDKSignalsCollector(const ZphContextSDKConfiguration& configuration);

    void RefreshSignal(const std::string& trigger, const std::string& id) { contextSdk.RefreshSignal(trigger, id); }
    Json GetLatestSignals() const { return contextSdk.GetLatestSignals(); }

private:
    ZphContextSDK contextSdk;
};

// Builds the publisher signals and sends them to the ad network: at its start, and, with the player's consent, after
// every load request and every loaded advertisement.
class ZphSignalsCollector : public Tracked {
public:
    ~ZphSignalsCollector() override;

    void Initialize(bool consent, const ZphContextSDKConfiguration& contextSDKConfiguration);
    void SendSignals();
    std::optional<std::string> LastCollectedSignals() const;
    Json BuildSignals();

    bool IsInitialized() const { return isInitialized; }
    bool CanCollectSignals() const { return canCollectSignals; }
    ZphAppSignalsCollector* App() { return app.get(); }
    ZphAdsSignalsCollector* Ads() { return ads.get(); }

private:
    void Subscribe();
    void OnLoadRequest(const std::string& placement, const AdAnalyticsInfo& info);
    void OnLoaded(const std::string& placement, const AdLoadedAnalyticsInfo& info);
    void OnShown(const std::string& placement, const AdAnalyticsInfo& info);
    void OnShowFailed(const AdAnalyticsInfo& info);
    void OnClicked(const std::string& placement, const AdAnalyticsInfo& info);
    void OnClosed(const std::string& placement, const AdClosedAnalyticsInfo& info);

    bool isInitialized = false;
    bool canCollectSignals = false;
    std::unique_ptr<ZphAppSignalsCollector> app;
    std::unique_ptr<ZphAdsSignalsCollector> ads;
    std::unique_ptr<ZphContextSDKSignalsCollector> context;
    std::mutex sendMutex;  // held while an object is built and sent
    mutable std::mutex sentMutex;
    std::optional<std::string> lastCollectedSignals;
};

// The launch's one collector.
class ZphPublisherSignals {
public:
    static ZphSignalsCollector& Instance();
    static void Initialize(bool consent, const ZphContextSDKConfiguration& contextSDKConfiguration);
    static std::optional<std::string> GetLastCollectedSignals();
};
