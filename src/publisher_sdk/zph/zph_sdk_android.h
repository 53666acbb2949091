#pragma once

#include <memory>

#include "publisher_sdk/zph/zph_sdk.h"
#include "services/native_plugins.h"

// What every bridge shares: it is initialised once, applies the debugger's switches, and hands the plug-in's events
// to the router.
class ZphSdkBase {
public:
    virtual ~ZphSdkBase() = default;

    // Only the first call does anything, even when that one failed.
    virtual void Initialize(ZphSdkInitializationMode initializationMode);
    virtual void InitializeSdk() = 0;

    static void HandleEventBackgroundCallback(const std::string& propsStr);
    static void ApplyPreferences();

protected:
    bool _isInitialized = false;
};

// The callback object that the plug-in invokes, on its own thread, with one event as JSON text.
class BackgroundEventCallbackProxy : public NativeCallback {
public:
    static constexpr char InterfaceName[] = "zph.ads.ZphEventCallback";

    void Invoke(std::string_view method, const std::string& argument) override;
    void onEvent(const std::string& propsStr);
};

// The bridge of Android: each operation is a static call on the ad network's plug-in class. Without the class, every
// call is skipped and every query answers false or nothing.
class ZphSdkAndroid : public ZphSdkBase, public IZphSdk {
public:
    static constexpr char PluginClassName[] = "zph.ads.ZphPlugin";

    ZphSdkAndroid();

    void Initialize(ZphSdkInitializationMode initializationMode) override {
        ZphSdkBase::Initialize(initializationMode);
    }
    void InitializeSdk() override;
    bool IsInitialized() override;
    void SetDebugModeEnabled(bool enabled) override;
    void SetSdkParameter(const std::string& key, const std::string& value) override;
    void SetPublisherSignal(const std::string& key, const std::string& value) override;
    void SetPublisherSignals(const std::string& json) override;
    void SetTestAdsEnabled(bool enabled) override;
    std::optional<std::string> LogSdkDebugInfo() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdReady() override;
    void ShowRewardedAd() override;

private:
    NativeValue Call(std::string_view method, const std::vector<NativeValue>& arguments = {});
    bool Ask(std::string_view method);

    std::shared_ptr<NativeClass> PluginClass;
    std::shared_ptr<BackgroundEventCallbackProxy> CallbackProxy;
};
