#pragma once

#include <memory>

#include "services/local/analytics_file.h"
#include "services/local/interstitial_pacing.h"
#include "services/local/later_calls.h"
#include "services/local/stand_in_screens.h"

// The stand-in for the publisher's SDK. It contacts nobody: its remote records come from the configuration, its
// advertisements are placeholders, and its analytics stay on the device.
class LocalPublisherSdk : public PublisherSdk, public Tracked {
public:
    // Without a sink, events are dropped.
    LocalPublisherSdk(Json remote, std::shared_ptr<StandInScreens> screens, std::shared_ptr<AnalyticsSink> analytics);

    Json remote;  // {record: {field: value}}

    Consent GetConsent() const;
    void SetConsent(Consent consent);

    std::optional<PelloryInitCallbackResult> InitResult() const override;
    const Json& RemoteRecord(std::string_view name) const override { return remote[name]; }

    void TrackGameInteractable() override;
    void TrackGameStarted(const GameStartedParameters& parameters) override;
    void TrackGameFinished(const GameFinishedParameters& parameters) override;
    void TrackItemTransaction(const ItemTransactionParameters& parameters) override;
    void TrackRewardedButtonShown(const std::string& placement) override;
    void TrackCustomEvent(const std::string& name, const Json& context, const std::string& type,
                          const std::vector<AnalyticsProvider>& providers) override;

    void ShowInterstitial(std::function<void(bool)> done, bool ignoreConditions, const std::string& type) override;
    void ShowRewardedVideo(std::function<void(bool)> done, const std::string& placement) override;
    bool IsAdLoaded(AdFormat format) const override;
    bool AreInterstitialDisplayConditionsMet() const override;

    void ShowPrivacySettings(Action onClosed) override;

private:
    void FinishInitialising();
    void WatchAvailability();
    void ShowAd(AdFormat format, bool allowed, std::function<void(bool)> done);
    void Track(const std::string& name, const Json& fields, const Json& context = {});

    std::shared_ptr<StandInScreens> screens;
    std::shared_ptr<AnalyticsSink> analytics;
    LaterCalls later;
    InterstitialPacing pacing;
    bool initialised = false;
    bool rewardedAvailable = false;
    bool showingAd = false;
};
