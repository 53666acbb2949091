#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/signal.h"
#include "services/ad_analytics.h"
#include "services/sdk_records.h"
#include "services/thread_safe_signal.h"

enum class AdFormat { RewardedVideo, Interstitial };

// The publisher's SDK: remote configuration, advertising, analytics and privacy consent.
class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;

    virtual std::optional<PelloryInitCallbackResult> InitResult() const = 0;  // nothing until it has finished
    Signal<const PelloryInitCallbackResult&> OnInitFinished;

    virtual const Json& RemoteRecord(std::string_view name) const = 0;  // null when there is none

    virtual void TrackGameInteractable() = 0;
    virtual void TrackGameStarted(const GameStartedParameters& parameters) = 0;
    virtual void TrackGameFinished(const GameFinishedParameters& parameters) = 0;
    virtual void TrackItemTransaction(const ItemTransactionParameters& parameters) = 0;
    virtual void TrackRewardedButtonShown(const std::string& placement) = 0;
    virtual void TrackCustomEvent(const std::string& name, const Json& context, const std::string& type,
                                  const std::vector<AnalyticsProvider>& providers) = 0;
    Signal<const GameFinishedParameters&> OnGameFinishedEvent;  // with the game's duration filled in

    // The analytics events of advertising, attribution and performance. Each may be raised on any thread.
    ThreadSafeSignal<const AttributionInfo&> OnAttributionChangedEvent;
    ThreadSafeSignal<const AdAnalyticsInfo&> OnInterstitialLoadRequestEvent, OnRewardedVideoLoadRequestEvent;
    ThreadSafeSignal<const AdLoadedAnalyticsInfo&> OnInterstitialLoadedEvent, OnRewardedVideoLoadedEvent;
    ThreadSafeSignal<const AdAnalyticsInfo&> OnInterstitialShownEvent, OnRewardedVideoShownEvent;
    ThreadSafeSignal<const AdAnalyticsInfo&> OnInterstitialClickedEvent, OnRewardedVideoClickedEvent;
    ThreadSafeSignal<const AdClosedAnalyticsInfo&> OnInterstitialDismissedEvent, OnRewardedVideoClosedEvent;
    ThreadSafeSignal<const AdAnalyticsInfo&> OnInterstitialShowFailedEvent, OnRewardedVideoShowFailedEvent;
    ThreadSafeSignal<const AdReviewAnalyticsInfo&> OnInterstitialAdReviewEvent, OnRewardedVideoAdReviewEvent;
    ThreadSafeSignal<const ImpressionAnalyticsInfo&> OnImpressionTrackedEvent;
    ThreadSafeSignal<const PerformanceMetricsInfo&> OnTrackPerformanceMetricsEvent;
    ThreadSafeSignal<const AdIncidentAnalyticsInfo&> OnAdIncident;

    // What the SDK keeps of its analytics. Safe on any thread.
    virtual std::string Version() const = 0;
    virtual AnalyticsStorage GetAnalyticsStorage() const = 0;
    virtual AnalyticsVisit CurrentVisit() const = 0;
    virtual std::string AnalyticsUserId() const = 0;
    virtual std::optional<AttributionInfo> GetAttributionData() const = 0;  // nothing before the first attribution
    // Main thread only.
    virtual bool IsPremium() const = 0;
    virtual std::optional<std::vector<PurchasedProduct>> PurchasedProducts() const = 0;

    // `done` is called exactly once: with whether the interstitial was shown, or the reward earned.
    virtual void ShowInterstitial(std::function<void(bool)> done, bool ignoreConditions, const std::string& type) = 0;
    virtual void ShowRewardedVideo(std::function<void(bool)> done, const std::string& placement) = 0;
    virtual bool IsAdLoaded(AdFormat format) const = 0;
    virtual bool AreInterstitialDisplayConditionsMet() const = 0;
    Signal<bool> OnRewardedAvailabilityChanged;

    virtual void ShowPrivacySettings(Action onClosed) = 0;
};
