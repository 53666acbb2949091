#pragma once

#include <string>
#include <string_view>

#include "engine/storage/json.h"

// Typed readers of the ad network's decoded events. Each gives `defaultValue` when the dictionary is null, the key is
// missing, its value is null, or its text does not read as that type.
namespace ZphSdkUtils {

std::string GetStringFromDictionary(const Json& dictionary, std::string_view key, const std::string& defaultValue);
bool GetBoolFromDictionary(const Json& dictionary, std::string_view key, bool defaultValue);
// Numbers are read with every style of the invariant culture: white space, a sign or parentheses, thousands
// separators, a decimal point, an exponent, the currency sign. An int takes only zero decimals.
int GetIntFromDictionary(const Json& dictionary, std::string_view key, int defaultValue);
double GetDoubleFromDictionary(const Json& dictionary, std::string_view key, double defaultValue);

std::string ToInvariantString(const Json& value);

std::string_view Trimmed(std::string_view text);  // of white space at both ends
bool EqualsIgnoringCase(std::string_view text, std::string_view word);

}  // namespace ZphSdkUtils
