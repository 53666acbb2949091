#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/json.h"
#include "engine/time/date_time.h"

// Small helpers of the publisher's SDK that the ad network's code shares.
namespace SdkUtilities {

// This build is for Android.
inline constexpr bool kIsAndroid = true;
inline constexpr bool kIsIos = false;

int ToInt(bool value);
std::optional<int> ToInt(std::optional<bool> value);

// "2026-01-31T09:30:00.000Z", as the French culture writes it. The date is not converted: "Z" is a plain letter.
std::string ToIsoFormat(const DateTime& date);

// Each adds the pair only when the value is there: a Json that is not null, a number that has a value.
void AddIfNotNull(Json& dictionary, std::string_view key, const Json& value);
void AddIfNotNull(Json& dictionary, std::string_view key, std::optional<double> value);
void AddIfNotNull(Json& dictionary, std::string_view key, std::optional<int> value);
// A text that is empty counts as missing; then `defaultValue` is added, unless it is missing too.
void AddIfNotNull(Json& dictionary, std::string_view key, const std::string& value,
                  std::optional<std::string> defaultValue = std::nullopt);

void CopyToClipboard(const std::string& text);

}  // namespace SdkUtilities
