/*
 * Adapts the Zph SDK's static calls and callback slots to the AdNetwork interface. Start connects
 * the listener to both ad formats and then initialises the SDK; from then on its events come back
 * through the listener, each tagged with its format. Load, IsReady and Show choose the matching
 * SDK call and treat every format but Interstitial as rewarded.
 */
#include "publisher_sdk/zph/zph_ad_network.h"

#include "publisher_sdk/pellory.h"
#include "publisher_sdk/zph/zph_sdk.h"
#include "publisher_sdk/zph/zph_sdk_callbacks.h"

namespace {

AdNetwork::Ad ToAd(const ZphAdInfo& info) {
    return {.id = info.Id, .creativeId = info.CreativeId, .revenue = info.Revenue};
}

void Listen(const void* owner, ZphSdkCallbacks::Slots& slots, AdFormat format, const AdNetwork::Listener& listener) {
    // Builds a handler that adds the format and converts the ad. The report is captured by value,
    // because the handler outlives the `listener` reference.
    const auto forward = [format](auto report) {
        return [format, report](const ZphAdInfo& ad) { report(format, ToAd(ad)); };
    };
    slots.OnAdLoaded.Add(owner, forward(listener.loaded));
    slots.OnAdDisplayed.Add(owner, forward(listener.displayed));
    slots.OnAdClicked.Add(owner, forward(listener.clicked));
    slots.OnAdImpression.Add(owner, forward(listener.impression));
    // Failures carry an error instead of an ad, and hiding carries a reward flag as well, so
    // neither fits `forward`.
    slots.OnAdLoadFailed.Add(owner, [format, report = listener.loadFailed](const ZphErrorInfo& error) {
        report(format, error.Code, error.Message);
    });
    slots.OnAdHidden.Add(owner, [format, report = listener.hidden](bool rewardUser, const ZphAdInfo& ad) {
        report(format, rewardUser, ToAd(ad));
    });
}

}  // namespace

void ZphAdNetwork::Start(bool consent, Listener listener) {
    // All listeners are added before Initialize, or an event raised during initialisation could be
    // missed.
    ZphSdkCallbacks::OnSdkInitialized().Add(this, listener.initialized);
    Listen(this, ZphSdkCallbacks::Interstitial(), AdFormat::Interstitial, listener);
    Listen(this, ZphSdkCallbacks::Rewarded(), AdFormat::RewardedVideo, listener);
    // The remote settings are laid over the record's defaults, so there is a configuration to pass
    // on even when nothing was set remotely.
    const auto context = Pellory::GetItemOrDefault<ContextSDKConfiguration>();
    ZphSdk::Initialize(ZphSdkInitializationMode::Standalone, consent, Json::Object(), context.ToZph());
}

void ZphAdNetwork::Load(AdFormat format) {
    format == AdFormat::Interstitial ? ZphSdk::LoadInterstitial() : ZphSdk::LoadRewardedAd();
}

bool ZphAdNetwork::IsReady(AdFormat format) const {
    return format == AdFormat::Interstitial ? ZphSdk::IsInterstitialReady() : ZphSdk::IsRewardedAdReady();
}

void ZphAdNetwork::Show(AdFormat format) {
    format == AdFormat::Interstitial ? ZphSdk::ShowInterstitial() : ZphSdk::ShowRewardedAd();
}
