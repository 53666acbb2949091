#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/signal.h"
#include "services/ad_frequency_configuration.h"
#include "services/sdk_records.h"

// The game's one door to the publisher's SDK. Every callback names an owner, and is dropped with it.
class Pellory {
public:
    using AnalyticsProvider = ::AnalyticsProvider;
    using InitCallback = std::function<void(const PelloryInitCallbackResult&)>;
    using FlagCallback = std::function<void(bool)>;

    // Called once: at once if the SDK has already finished initialising.
    static void SubscribeOnInitFinishedEvent(const Tracked* owner, InitCallback callback);
    static void UnSubscribeOnInitFinishedEvent(const Tracked* owner);

    // The remote record that is named after T, over T's defaults. The game's are in core/startup/remote_records.h.
    template <class T>
    static T GetItemOrDefault() {
        T record;
        record.Read(RemoteRecord(typeid(T)));
        return record;
    }

    static void OnGameInteractable();
    static void OnGameStarted(const std::string& levelNumber, const Json& eventContextProperties);
    static void OnGameFinished(const GameFinishedParameters& parameters);
    static void OnItemTransaction(const ItemTransactionParameters& parameters);
    // No type and no providers mean the SDK's defaults.
    static void TrackCustomEventWithContext(const std::string& eventName, const Json& eventContextProperties = {},
                                            const std::string& type = {},
                                            const std::vector<AnalyticsProvider>& analyticsProviders = {});

    static void ShowInterstitial(const Tracked* owner, FlagCallback callback, bool ignoreConditions = false,
                                 const std::string& interstitialType = {});
    static bool IsInterstitialAvailable();
    static bool AreInterstitialDisplayConditionsMet();

    static void ShowRewardedVideo(const Tracked* owner, FlagCallback callback, const std::string& rewardedType);
    static bool IsRewardedVideoAvailable();
    static void OnRewardedVideoButtonShown(const std::string& rewardedType);
    // Called at once with the current availability, and then at every change.
    static void SubscribeOnRewardedVideoLoaded(const Tracked* owner, FlagCallback callback);
    static void UnSubscribeOnRewardedVideoLoaded(const Tracked* owner);

    static void ShowGDPRSettings(Action onClosed = {});

private:
    static const Json& RemoteRecord(const std::type_info& type);
};
