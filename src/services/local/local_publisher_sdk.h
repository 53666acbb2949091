#pragma once

#include <memory>

#include "services/ad_network.h"
#include "services/local/analytics_file.h"
#include "services/local/interstitial_pacing.h"
#include "services/local/later_calls.h"
#include "services/local/stand_in_screens.h"

// The stand-in for the publisher's SDK. It contacts nobody: its remote records come from the configuration, its
// advertisements are placeholders served through an ad network that it starts itself, and its analytics stay on the
// device.
class LocalPublisherSdk : public PublisherSdk, public Tracked {
public:
    static constexpr char kVersion[] = "1.0.0-local";

    // Without a sink, events are dropped; without an ad network, no advertisement is ever loaded.
    LocalPublisherSdk(Json remote, std::shared_ptr<StandInScreens> screens, std::shared_ptr<AnalyticsSink> analytics,
                      std::shared_ptr<AdNetwork> adNetwork = nullptr);

    Json remote;  // {record: {field: value}}

    Consent GetConsent() const;
    void SetConsent(Consent consent);

    std::optional<PelloryInitCallbackResult> InitResult() const override;
    const Json& RemoteRecord(std::string_view name) const override { return remote[name]; }

    void TrackGameInteractable() override;
    void TrackGameStarted(const GameStartedParameters& parameters) override;
    void TrackGameFinished(const GameFinishedParameters& reported) override;
    void TrackItemTransaction(const ItemTransactionParameters& parameters) override;
    void TrackRewardedButtonShown(const std::string& placement) override;
    void TrackCustomEvent(const std::string& name, const Json& context, const std::string& type,
                          const std::vector<AnalyticsProvider>& providers) override;

    void ShowInterstitial(std::function<void(bool)> done, bool ignoreConditions, const std::string& type) override;
    void ShowRewardedVideo(std::function<void(bool)> done, const std::string& placement) override;
    bool IsAdLoaded(AdFormat format) const override;
    bool AreInterstitialDisplayConditionsMet() const override;

    void ShowPrivacySettings(Action onClosed) override;

    std::string Version() const override { return kVersion; }
    AnalyticsStorage GetAnalyticsStorage() const override;
    AnalyticsVisit CurrentVisit() const override;
    std::string AnalyticsUserId() const override;
    std::optional<AttributionInfo> GetAttributionData() const override;
    bool IsPremium() const override;
    std::optional<std::vector<PurchasedProduct>> PurchasedProducts() const override;
    void RecordPurchase(const StoreProduct& product);  // told by the store

private:
    void FinishInitialising();
    void CountLaunch();
    void StartAdNetwork();
    void RequestLoad(AdFormat format);
    void OnAdHidden(AdFormat format, bool rewardUser, const AdNetwork::Ad& ad);
    void WatchFrame();
    void ShowAd(AdFormat format, bool allowed, std::function<void(bool)> done);
    void Track(const std::string& name, const Json& fields, const Json& context = {});
    AdAnalyticsInfo AnalyticsInfo(const AdNetwork::Ad& ad) const;

    std::shared_ptr<StandInScreens> screens;
    std::shared_ptr<AnalyticsSink> analytics;
    std::shared_ptr<AdNetwork> adNetwork;
    LaterCalls later;
    InterstitialPacing pacing;
    bool initialised = false;
    bool rewardedAvailable = false;
    bool showingAd = false;
    std::function<void(bool)> showDone;
    std::optional<double> shownAt;  // real seconds, while an advertisement is on screen
    std::array<std::optional<double>, 2> retryLoadAt;
    std::optional<double> gameStartedAt;
    double lastFrameAt = 0;
    PerformanceMetricsInfo frames;  // of the game being played
};
