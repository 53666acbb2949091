/*
 * Drives the ad network's Android plug-in through static calls by name and takes its events back
 * through a callback object. Calls go down from ZphSdk through Call, which does nothing without
 * the plug-in class; events come up through BackgroundEventCallbackProxy to ZphSdkCallbacks. The
 * constructor looks up the class and makes the callback, and InitializeSdk needs both to start the
 * plug-in.
 */
#include "publisher_sdk/zph/zph_sdk_android.h"

#include "publisher_sdk/zph/zph_event_executor.h"
#include "publisher_sdk/zph/zph_logger.h"
#include "publisher_sdk/zph/zph_preferences.h"
#include "publisher_sdk/zph/zph_sdk_callbacks.h"
#include "services/services.h"

void ZphSdkBase::Initialize(ZphSdkInitializationMode initializationMode) {
    if (_isInitialized) return;
    // Set before the work, so an exception below still uses up the one attempt.
    _isInitialized = true;
    try {
        ApplyPreferences();
        // With mediation only the preferences are applied here; neither the executor nor the
        // plug-in is started.
        if (initializationMode != ZphSdkInitializationMode::Standalone) return;
        // The executor comes before the plug-in, since events may queue on it as soon as the
        // callback is handed over.
        ZphEventExecutor::InitializeIfNeeded();
        InitializeSdk();
    } catch (const std::exception& error) {
        ZphLogger::LogError(std::string("ZphSdkInitializer initialization failed: ") + error.what());
    }
}

void ZphSdkBase::HandleEventBackgroundCallback(const std::string& propsStr) {
    try {
        ZphSdkCallbacks::ForwardEvent(propsStr);
    } catch (...) {
        // Whatever went wrong, the plug-in's thread carries on with its next event.
        ZphLogger::LogError("Publisher callback execution failed: " + ZphLogger::CurrentFailure());
    }
}

void ZphSdkBase::ApplyPreferences() {
    // A static method has no bridge at hand, so the switches go through ZphSdk, which finds the
    // launch's bridge.
    ZphSdk::SetTestAdsEnabled(ZphPreferences::IsTestAdsEnabled());
    ZphSdk::SetDebugModeEnabled(ZphPreferences::IsDebugModeEnabled());
}

void BackgroundEventCallbackProxy::Invoke(std::string_view method, const std::string& argument) {
    // Other method names are ignored.
    if (method == "onEvent") onEvent(argument);
}

void BackgroundEventCallbackProxy::onEvent(const std::string& propsStr) {
    ZphSdkBase::HandleEventBackgroundCallback(propsStr);
}

ZphSdkAndroid::ZphSdkAndroid() {
    // The plug-in's thread logs and routes events too: the logger's settings and the event slots are made here, on the
    // main thread, before it runs.
    ZphLogger::CurrentLogLevel();
    ZphSdkCallbacks::OnSdkInitialized();
    try {
        PluginClass = Services::Plugins().FindClass(PluginClassName);
    } catch (const std::exception& error) {
        ZphLogger::LogError(error);
    }
    // A try of its own, so a failed class lookup does not keep the callback from being made.
    try {
        CallbackProxy = std::make_shared<BackgroundEventCallbackProxy>();
    } catch (const std::exception& error) {
        ZphLogger::LogError(error);
    }
}

NativeValue ZphSdkAndroid::Call(std::string_view method, const std::vector<NativeValue>& arguments) {
    if (!PluginClass) return {};
    return PluginClass->CallStatic(method, arguments);
}

bool ZphSdkAndroid::Ask(std::string_view method) {
    const NativeValue answer = Call(method);
    // An answer that is not a bool counts as false, and so does the empty one of a skipped call.
    return std::holds_alternative<bool>(answer) && std::get<bool>(answer);
}

void ZphSdkAndroid::InitializeSdk() {
    if (CallbackProxy) Call("initialize", {CallbackProxy});
}

bool ZphSdkAndroid::IsInitialized() {
    return Ask("isInitialized");
}

void ZphSdkAndroid::SetDebugModeEnabled(bool enabled) {
    Call("setVerboseLogging", {enabled});
    // Switching the logging off sends no sampling value, so one set earlier is not reset here.
    if (enabled) SetSdkParameter("diagnostic_sampling_percentage", "100");
}

void ZphSdkAndroid::SetSdkParameter(const std::string& key, const std::string& value) {
    Call("setSdkParameter", {key, value});
}

void ZphSdkAndroid::SetPublisherSignal(const std::string& key, const std::string& value) {
    Call("setPublisherSignal", {key, value});
}

void ZphSdkAndroid::SetPublisherSignals(const std::string& json) {
    Call("setPublisherSignals", {json});
}

void ZphSdkAndroid::SetTestAdsEnabled(bool enabled) {
    Call("setTestMode", {enabled});
}

std::optional<std::string> ZphSdkAndroid::LogSdkDebugInfo() {
    const NativeValue answer = Call("logSdkDebugInfo");
    if (!std::holds_alternative<std::string>(answer)) return std::nullopt;
    return std::get<std::string>(answer);
}

void ZphSdkAndroid::LoadInterstitial() {
    Call("loadInterstitial");
}

bool ZphSdkAndroid::IsInterstitialReady() {
    return Ask("isInterstitialReady");
}

void ZphSdkAndroid::ShowInterstitial() {
    Call("showInterstitial");
}

void ZphSdkAndroid::LoadRewardedAd() {
    Call("loadRewardedAd");
}

bool ZphSdkAndroid::IsRewardedAdReady() {
    return Ask("isRewardedAdReady");
}

void ZphSdkAndroid::ShowRewardedAd() {
    Call("showRewardedAd");
}
