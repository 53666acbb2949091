/*
 * Almost every call passes through Platform to the launch's one Android bridge, with no decision
 * taken here. Initialize does more: it starts the signals collector, sends the parameters and only
 * then starts the bridge. LogSdkDebugInfo is answered from the collector instead of the bridge.
 */
#include "publisher_sdk/zph/zph_sdk.h"

#include "engine/scene/per_launch.h"
#include "publisher_sdk/sdk_utilities.h"
#include "publisher_sdk/zph/zph_publisher_signals.h"
#include "publisher_sdk/zph/zph_sdk_android.h"
#include "publisher_sdk/zph/zph_sdk_utils.h"

namespace {

struct Instance {
    ZphSdkAndroid platformSdk;
};

}  // namespace

IZphSdk& ZphSdk::Platform() {
    return PerLaunch<Instance>().platformSdk;
}

void ZphSdk::Initialize(ZphSdkInitializationMode initializationMode, bool consent, const Json& extraParameters,
                        const ZphContextSDKConfiguration& contextSDKConfiguration) {
    ZphPublisherSignals::Initialize(consent, contextSDKConfiguration);
    if (SdkUtilities::kIsAndroid) SetSdkParameter("enable_self_attribution_tracking", "true");
    // The values go out as text, so a JSON true arrives as "True" and 3 as "3".
    for (const auto& [key, value] : extraParameters.Members())
        SetSdkParameter(key, ZphSdkUtils::ToInvariantString(value));
    // Last, so that it overrides an extra parameter of the same name.
    SetSdkParameter("tcf_mode", consent ? "1" : "2");
    // Started after the parameters, so that they reach the plug-in before its own initialize call.
    // A second Initialize sends the parameters again, but the bridge ignores the repeated start.
    Platform().Initialize(initializationMode);
}

void ZphSdk::SetSdkParameter(const std::string& key, const std::string& value) {
    Platform().SetSdkParameter(key, value);
}

bool ZphSdk::IsSdkInitialized() {
    return Platform().IsInitialized();
}

void ZphSdk::SetTestAdsEnabled(bool enabled) {
    Platform().SetTestAdsEnabled(enabled);
}

void ZphSdk::SetDebugModeEnabled(bool enabled) {
    Platform().SetDebugModeEnabled(enabled);
}

void ZphSdk::SetPublisherSignal(const std::string& key, const std::string& value) {
    Platform().SetPublisherSignal(key, value);
}

void ZphSdk::SetPublisherSignals(const std::string& json) {
    Platform().SetPublisherSignals(json);
}

std::optional<std::string> ZphSdk::LogSdkStateSnapshot() {
    // The names cross here: this asks the bridge for its LogSdkDebugInfo, which is not the ZphSdk
    // method of that name.
    return Platform().LogSdkDebugInfo();
}

std::optional<std::string> ZphSdk::LogSdkDebugInfo() {
    return ZphPublisherSignals::GetLastCollectedSignals();
}

void ZphSdk::LoadInterstitial() {
    Platform().LoadInterstitial();
}

bool ZphSdk::IsInterstitialReady() {
    return Platform().IsInterstitialReady();
}

void ZphSdk::ShowInterstitial() {
    Platform().ShowInterstitial();
}

void ZphSdk::LoadRewardedAd() {
    Platform().LoadRewardedAd();
}

bool ZphSdk::IsRewardedAdReady() {
    return Platform().IsRewardedAdReady();
}

void ZphSdk::ShowRewardedAd() {
    Platform().ShowRewardedAd();
}
