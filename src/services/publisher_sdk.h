#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/signal.h"
#include "services/sdk_records.h"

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
    Signal<const GameFinishedParameters&> OnGameFinishedEvent;

    // `done` is called exactly once: with whether the interstitial was shown, or the reward earned.
    virtual void ShowInterstitial(std::function<void(bool)> done, bool ignoreConditions, const std::string& type) = 0;
    virtual void ShowRewardedVideo(std::function<void(bool)> done, const std::string& placement) = 0;
    virtual bool IsAdLoaded(AdFormat format) const = 0;
    virtual bool AreInterstitialDisplayConditionsMet() const = 0;
    Signal<bool> OnRewardedAvailabilityChanged;

    virtual void ShowPrivacySettings(Action onClosed) = 0;
};
