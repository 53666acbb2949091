/*
 * Passes the game's calls on to the publisher SDK service, which holds the state; nothing is
 * stored here. What this layer adds is the handling of callbacks. Lasting subscriptions are filed
 * under their owner, while the callbacks of a single ad showing are wrapped so that they do
 * nothing once the owner is gone.
 */
#include "publisher_sdk/pellory.h"

#include "engine/scene/faults.h"
#include "services/publisher_sdk.h"
#include "services/services.h"

namespace {

// The owner is held through a Handle and checked only when the result arrives, so an object
// destroyed while an ad is on screen is not called back.
Pellory::FlagCallback WhileAlive(const Tracked* owner, Pellory::FlagCallback callback) {
    return [owner = Handle(owner), callback = std::move(callback)](bool flag) {
        if (owner.Alive()) callback(flag);
    };
}

}  // namespace

void Pellory::SubscribeOnInitFinishedEvent(const Tracked* owner, InitCallback callback) {
    // A late subscriber is answered here and never added to the signal, which keeps the callback
    // to a single call.
    if (const auto result = Services::Sdk().InitResult()) {
        callback(*result);
    } else {
        Services::Sdk().OnInitFinished.Add(owner, std::move(callback));
    }
}

void Pellory::UnSubscribeOnInitFinishedEvent(const Tracked* owner) {
    Services::Sdk().OnInitFinished.RemoveAll(owner);
}

const Json& Pellory::RemoteRecord(const std::type_info& type) {
    // The record is looked up by the class name, so renaming a record type changes which remote
    // record it reads.
    return Services::Sdk().RemoteRecord(ClassName(type));
}

void Pellory::OnGameInteractable() {
    Services::Sdk().TrackGameInteractable();
}

void Pellory::OnGameStarted(const std::string& levelNumber, const Json& eventContextProperties) {
    Services::Sdk().TrackGameStarted({levelNumber, eventContextProperties});
}

void Pellory::OnGameFinished(const GameFinishedParameters& parameters) {
    Services::Sdk().TrackGameFinished(parameters);
}

void Pellory::OnItemTransaction(const ItemTransactionParameters& parameters) {
    Services::Sdk().TrackItemTransaction(parameters);
}

void Pellory::TrackCustomEventWithContext(const std::string& eventName, const Json& eventContextProperties,
                                          const std::string& type,
                                          const std::vector<AnalyticsProvider>& analyticsProviders) {
    Services::Sdk().TrackCustomEvent(eventName, eventContextProperties, type, analyticsProviders);
}

void Pellory::ShowInterstitial(const Tracked* owner, FlagCallback callback, bool ignoreConditions,
                               const std::string& interstitialType) {
    Services::Sdk().ShowInterstitial(WhileAlive(owner, std::move(callback)), ignoreConditions, interstitialType);
}

bool Pellory::IsInterstitialAvailable() {
    // Tells only that an ad is loaded; whether the display conditions allow it is a separate
    // question, asked below.
    return Services::Sdk().IsAdLoaded(AdFormat::Interstitial);
}

bool Pellory::AreInterstitialDisplayConditionsMet() {
    return Services::Sdk().AreInterstitialDisplayConditionsMet();
}

void Pellory::ShowRewardedVideo(const Tracked* owner, FlagCallback callback, const std::string& rewardedType) {
    Services::Sdk().ShowRewardedVideo(WhileAlive(owner, std::move(callback)), rewardedType);
}

bool Pellory::IsRewardedVideoAvailable() {
    return Services::Sdk().IsAdLoaded(AdFormat::RewardedVideo);
}

void Pellory::OnRewardedVideoButtonShown(const std::string& rewardedType) {
    Services::Sdk().TrackRewardedButtonShown(rewardedType);
}

void Pellory::SubscribeOnRewardedVideoLoaded(const Tracked* owner, FlagCallback callback) {
    // Passed as a copy, not moved, because the next line still calls it.
    Services::Sdk().OnRewardedAvailabilityChanged.Add(owner, callback);
    callback(IsRewardedVideoAvailable());
}

void Pellory::UnSubscribeOnRewardedVideoLoaded(const Tracked* owner) {
    // Removal goes by owner, not by callback, so an owner cannot drop just one of several
    // subscriptions here.
    Services::Sdk().OnRewardedAvailabilityChanged.RemoveAll(owner);
}

void Pellory::ShowGDPRSettings(Action onClosed) {
    Services::Sdk().ShowPrivacySettings(std::move(onClosed));
}
