#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/storage/json.h"

// The settings of the context signals. The licence key is a setting of the configuration file: never log or show it.
struct ZphContextSDKConfiguration {
    static constexpr unsigned DefaultDelay = 150;

    bool enabled = true;
    std::string licenseKey;
    unsigned delay = DefaultDelay;  // milliseconds
};

// The remote record of the same settings. Its licence key is the configuration file's, never a remote field.
struct ContextSDKConfiguration {
    bool enabled = true;
    unsigned delay = ZphContextSDKConfiguration::DefaultDelay;
    std::string licenseKey;

    void Read(const Json& fields);
    ZphContextSDKConfiguration ToZph() const { return {enabled, licenseKey, delay}; }
};

namespace ZphContextSDKTriggerNames {
inline constexpr char TriggerBeforeBidRequest[] = "before_bid_request";
inline constexpr char TriggerADLoadRequest[] = "ad_load_request";
inline constexpr char TriggerADLoaded[] = "ad_loaded";
inline constexpr char TriggerADShown[] = "ad_shown";
inline constexpr char TriggerADShowFailed[] = "ad_show_failed";
inline constexpr char TriggerADClicked[] = "ad_clicked";
inline constexpr char TriggerADClosed[] = "ad_closed";
inline constexpr char UnknownAdId[] = "unknown";
}  // namespace ZphContextSDKTriggerNames

// A device-context service that answers with signals (a JSON object) at advertising moments.
class IZphContextSDK {
public:
    virtual ~IZphContextSDK() = default;
    virtual void Initialize(const std::string& licenseKey, unsigned delay) = 0;
    virtual void GetSignals(const std::string& trigger, const std::string& adId,
                            std::function<void(const Json&)> callback) = 0;
    virtual Json GetLatestSignals() = 0;
};

// This platform has no context service: nothing is set up and no signals ever come.
class ZphContextSDKUnsupportedPlatform : public IZphContextSDK {
public:
    void Initialize(const std::string&, unsigned) override {}
    void GetSignals(const std::string&, const std::string&, std::function<void(const Json&)>) override {}
    Json GetLatestSignals() override { return Json::Object(); }

    static bool IsSdkInitialized() { return false; }
    static std::string SDKLicenseKey() { return {}; }
    static std::string SDKVersion() { return {}; }
};

// Wraps the context service for the publisher signals: set up once with a configuration, refreshed at each advertising
// moment, and read for the signals object.
class ZphContextSDK {
public:
    explicit ZphContextSDK(std::unique_ptr<IZphContextSDK> platformSdk = nullptr);

    void Initialize(const ZphContextSDKConfiguration& config);
    void RefreshSignal(const std::string& trigger, const std::string& id);
    Json GetLatestSignals() const;
    bool IsInitialized() const { return _isInitialized; }

    // Shared by the launch.
    static ZphContextSDKConfiguration LoadedContextSDKConfiguration();
    static Json LatestSignals();  // a copy, taken under the lock
    static void SaveSignals(const Json& signals);
    static bool IsSdkInitialized() { return ZphContextSDKUnsupportedPlatform::IsSdkInitialized(); }
    static std::string SDKLicenseKey() { return ZphContextSDKUnsupportedPlatform::SDKLicenseKey(); }
    static std::string SDKVersion() { return ZphContextSDKUnsupportedPlatform::SDKVersion(); }

private:
    bool _isInitialized = false;
    std::unique_ptr<IZphContextSDK> _platformSdk;
};

namespace ZphDictionaryConverter {
// Each text becomes a boolean, an integer or a number where it reads as one, in that order of preference.
Json ConvertValues(const std::map<std::string, std::string>& input);
}  // namespace ZphDictionaryConverter
