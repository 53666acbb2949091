#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/json.h"
#include "publisher_sdk/zph/zph_context_sdk.h"

enum class ZphSdkInitializationMode { WithMediation = 0, Standalone = 1 };

// What a platform's bridge to the ad network's plug-in does.
class IZphSdk {
public:
    virtual ~IZphSdk() = default;

    virtual void Initialize(ZphSdkInitializationMode initializationMode) = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetDebugModeEnabled(bool enabled) = 0;
    virtual void SetSdkParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignal(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignals(const std::string& json) = 0;
    virtual void SetTestAdsEnabled(bool enabled) = 0;
    virtual std::optional<std::string> LogSdkDebugInfo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd() = 0;
};

// The ad network's entry: the publisher's SDK starts it, passes it the publisher signals and its switches, and loads
// and shows advertisements through it. Its one instance belongs to the launch.
class ZphSdk {
public:
    static constexpr char PluginVersion[] = "2.0.3";

    // `extraParameters` is a JSON object of texts, passed on in its order.
    static void Initialize(ZphSdkInitializationMode initializationMode, bool consent, const Json& extraParameters,
                           const ZphContextSDKConfiguration& contextSDKConfiguration);

    static void SetSdkParameter(const std::string& key, const std::string& value);
    static bool IsSdkInitialized();
    static void SetTestAdsEnabled(bool enabled);
    static void SetDebugModeEnabled(bool enabled);
    static void SetPublisherSignal(const std::string& key, const std::string& value);
    static void SetPublisherSignals(const std::string& json);
    static std::optional<std::string> LogSdkStateSnapshot();  // the plug-in's own account
    static std::optional<std::string> LogSdkDebugInfo();      // the last publisher signals sent
    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial();
    static void LoadRewardedAd();
    static bool IsRewardedAdReady();
    static void ShowRewardedAd();
    static void SetExtraParameters(const std::string& json) { SetPublisherSignals(json); }
    static void SetExtraParameter(const std::string& key, const std::string& value) { SetSdkParameter(key, value); }

private:
    static IZphSdk& Platform();
};
