/*
 * Sets up the wrapped context service at most once and asks it for signals at named triggers. A
 * refresh passes SaveSignals to the platform object as its callback, and the static LatestSignals
 * reads what that stored in the launch's state. GetLatestSignals asks the platform object directly
 * instead. One mutex guards the stored configuration and signals. A separate converter turns a map
 * of texts into typed JSON values.
 */
#include "publisher_sdk/zph/zph_context_sdk.h"

#include <charconv>
#include <map>
#include <mutex>

#include "engine/scene/per_launch.h"
#include "publisher_sdk/zph/zph_logger.h"
#include "publisher_sdk/zph/zph_sdk_utils.h"
#include "services/configuration.h"
#include "services/services.h"

namespace {

struct Shared {
    std::mutex mutex;
    ZphContextSDKConfiguration loaded;
    Json latestSignals = Json::Object();
};

Shared& Current() {
    return PerLaunch<Shared>();
}

using ZphSdkUtils::Trimmed;

// The whole trimmed text has to be one number: "5x" gives nothing because parsing stops before the
// end. from_chars takes no leading plus, so it is stripped first. A value outside the type's range
// also gives nothing.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void ContextSDKConfiguration::Read(const Json& fields) {
    enabled = fields["enabled"].Bool(enabled);
    // Clamped while still signed: -5 becomes 0, where a direct cast to unsigned would make a huge
    // delay.
    delay = static_cast<unsigned>(std::max(fields["delay"].Int(static_cast<int>(delay)), 0));
    licenseKey = Services::Settings().licenseKey;
}

// A null argument is replaced by the do-nothing platform, so the methods below use _platformSdk
// without a null check.
ZphContextSDK::ZphContextSDK(std::unique_ptr<IZphContextSDK> platformSdk)
    : _platformSdk(platformSdk ? std::move(platformSdk) : std::make_unique<ZphContextSDKUnsupportedPlatform>()) {}

void ZphContextSDK::Initialize(const ZphContextSDKConfiguration& config) {
    // Only a successful setup blocks later calls. A disabled or keyless configuration is stored as
    // the loaded one, but leaves the flag false, so another call can still succeed.
    if (_isInitialized) return;
    {
        const std::scoped_lock lock(Current().mutex);
        Current().loaded = config;
    }
    if (!config.enabled)
        return ZphLogger::LogWarning("ContextSDK could not be initialized because the configuration is disabled.");
    if (config.licenseKey.empty())
        return ZphLogger::LogWarning("ContextSDK could not be initialized because the license key is empty.");
    _isInitialized = true;
    _platformSdk->Initialize(config.licenseKey, config.delay);
    ZphLogger::LogDebug(fmt::format("ContextSDK is set up, with a delay of {} ms.", config.delay));
    // Has to follow the setting of _isInitialized, without which RefreshSignal does nothing.
    RefreshSignal(ZphContextSDKTriggerNames::TriggerBeforeBidRequest, ZphContextSDKTriggerNames::UnknownAdId);
}

void ZphContextSDK::RefreshSignal(const std::string& trigger, const std::string& id) {
    if (_isInitialized) _platformSdk->GetSignals(trigger, id, &ZphContextSDK::SaveSignals);
}

Json ZphContextSDK::GetLatestSignals() const {
    return _isInitialized ? _platformSdk->GetLatestSignals() : Json::Object();
}

ZphContextSDKConfiguration ZphContextSDK::LoadedContextSDKConfiguration() {
    const std::scoped_lock lock(Current().mutex);
    return Current().loaded;
}

Json ZphContextSDK::LatestSignals() {
    const std::scoped_lock lock(Current().mutex);
    return Current().latestSignals;
}

void ZphContextSDK::SaveSignals(const Json& signals) {
    const std::scoped_lock lock(Current().mutex);
    Current().latestSignals = signals;
}

Json ZphDictionaryConverter::ConvertValues(const std::map<std::string, std::string>& input) {
    Json converted = Json::Object();
    for (const auto& [key, text] : input) {
        const std::string_view word = Trimmed(text);
        if (ZphSdkUtils::EqualsIgnoringCase(word, "true")) {
            converted.Set(key, true);
        } else if (ZphSdkUtils::EqualsIgnoringCase(word, "false")) {
            // Integers are tried before floats, so "12" stays the integer 12. "1.5" fails as an
            // integer at the point and becomes a float, and so does "3000000000", which is too
            // large for an int.
            converted.Set(key, false);
        } else if (const auto integer = Parse<int>(text)) {
            converted.Set(key, *integer);
        } else if (const auto number = Parse<float>(text)) {
            converted.Set(key, *number);
        } else {
            // The untrimmed text is kept, with any spaces around it.
            converted.Set(key, text);
        }
    }
    return converted;
}
