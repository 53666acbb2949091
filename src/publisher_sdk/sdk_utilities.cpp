/*
 * Converts values for the SDK's Json records, leaving out pairs without a value, and copies text
 * to the device's clipboard.
 */
#include "publisher_sdk/sdk_utilities.h"

#include "engine/platform/device.h"

namespace SdkUtilities {

int ToInt(bool value) {
    return value ? 1 : 0;
}

std::optional<int> ToInt(std::optional<bool> value) {
    if (!value) return std::nullopt;
    // Picks the plain bool overload, so false gives 0 while a missing value stays missing.
    return ToInt(*value);
}

std::string ToIsoFormat(const DateTime& date) {
    const DateTime::Fields fields = date.Split();
    // Zero-padding keeps the fields at a fixed width: month 1 prints as "01" and 7 milliseconds as
    // "007".
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", fields.year, fields.month, fields.day, fields.hour,
                       fields.minute, fields.second, fields.millisecond);
}

void AddIfNotNull(Json& dictionary, std::string_view key, const Json& value) {
    if (!value.IsNull()) dictionary.Set(key, value);
}

void AddIfNotNull(Json& dictionary, std::string_view key, std::optional<double> value) {
    // Tests for presence, not for size, so a value of 0 is still added.
    if (value) dictionary.Set(key, *value);
}

void AddIfNotNull(Json& dictionary, std::string_view key, std::optional<int> value) {
    if (value) dictionary.Set(key, *value);
}

void AddIfNotNull(Json& dictionary, std::string_view key, const std::string& value,
                  std::optional<std::string> defaultValue) {
    if (!value.empty()) {
        dictionary.Set(key, value);
    } else if (defaultValue) {
        // A default that is present but empty is still written.
        dictionary.Set(key, *defaultValue);
    }
}

void CopyToClipboard(const std::string& text) {
    Device::Current().SetClipboard(text);
}

}  // namespace SdkUtilities
