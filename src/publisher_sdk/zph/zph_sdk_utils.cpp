/*
 * Reads loosely typed JSON fields as text, bool, int or double, with a default for what is absent
 * or unreadable. The number readers first turn the value into text with ToInvariantString and
 * parse that with ParseAnyNumber, so 5 and "5" give the same result.
 */
#include "publisher_sdk/zph/zph_sdk_utils.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

using ZphSdkUtils::Trimmed;

// Removes the part once, from one end, and trims what is left, so stripping the sign of "- 5"
// leaves "5". The answer lets callers chain the two ends with ||, which strips at most one of
// them.
bool Strip(std::string_view& text, std::string_view part, bool atFront) {
    if (atFront ? !text.starts_with(part) : !text.ends_with(part)) return false;
    atFront ? text.remove_prefix(part.size()) : text.remove_suffix(part.size());
    text = Trimmed(text);
    return true;
}

// The invariant culture's number with every style allowed: "(1,200.00)", " -3e2 ", "¤5".
std::optional<double> ParseAnyNumber(std::string_view text) {
    constexpr std::string_view kCurrency = "\u00a4";
    text = Trimmed(text);
    Strip(text, kCurrency, true) || Strip(text, kCurrency, false);
    bool negative = false;
    // Brackets mean negative: "(1,200.00)" becomes -1200. No sign is looked for inside them, so
    // "(-5)" fails in the loop below.
    if (text.starts_with('(') && text.ends_with(')')) {
        negative = true;
        text = Trimmed(text.substr(1, text.size() - 2));
    }
    if (!negative) {
        negative = Strip(text, "-", true) || Strip(text, "-", false);
        if (!negative) Strip(text, "+", true) || Strip(text, "+", false);
    }
    // Tried again because a sign may have stood in front of it: "-¤5" is read here, "¤-5" by the
    // first attempt.
    Strip(text, kCurrency, true) || Strip(text, kCurrency, false);

    std::string digits;
    bool seenPoint = false;
    bool seenExponent = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (std::isdigit(static_cast<unsigned char>(letter))) {
            digits += letter;
        } else if (letter == ',' && !seenPoint && !seenExponent && !digits.empty()) {
            continue;  // a thousands separator
        } else if (letter == '.' && !seenPoint && !seenExponent) {
            seenPoint = true;
            digits += letter;
        } else if ((letter == 'e' || letter == 'E') && !seenExponent && !digits.empty()) {
            seenExponent = true;
            digits += 'e';
            // The exponent's sign is taken together with its letter, since the loop accepts no
            // sign elsewhere: "3e-2" gives 0.03.
            if (index + 1 < text.size() && (text[index + 1] == '+' || text[index + 1] == '-')) digits += text[++index];
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty() || digits == ".") return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: "3e" stops before the e and fails, as does an overflowing
    // "1e999".
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::string> TextOf(const Json& dictionary, std::string_view key) {
    const Json& value = dictionary[key];
    // Null means absent, but empty text is a value, so GetStringFromDictionary returns it rather
    // than the default.
    if (value.IsNull()) return std::nullopt;
    return ZphSdkUtils::ToInvariantString(value);
}

}  // namespace

namespace ZphSdkUtils {

// The result points into the caller's text, which must outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return std::ranges::equal(text, word, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::string ToInvariantString(const Json& value) {
    switch (value.GetType()) {
        case Json::Type::Null: return {};
        case Json::Type::Bool: return value.Bool(false) ? "True" : "False";
        case Json::Type::Integer: return std::to_string(value.Int64(0));
        // The shortest text that reads back as the same double, with a point whatever the locale.
        case Json::Type::Real: return fmt::format("{}", value.Double(0));
        case Json::Type::String: return value.String("");
        case Json::Type::Array:
        case Json::Type::Object: return value.Dump();
    }
    return {};
}

std::string GetStringFromDictionary(const Json& dictionary, std::string_view key, const std::string& defaultValue) {
    return TextOf(dictionary, key).value_or(defaultValue);
}

bool GetBoolFromDictionary(const Json& dictionary, std::string_view key, bool defaultValue) {
    const Json& value = dictionary[key];
    if (value.GetType() == Json::Type::Bool) return value.Bool(defaultValue);
    const auto text = TextOf(dictionary, key);
    if (!text) return defaultValue;
    // Padding and case do not matter, so " TRUE " is true; the number 1 is neither word and gives
    // the default.
    const std::string_view word = Trimmed(*text);
    if (EqualsIgnoringCase(word, "true")) return true;
    if (EqualsIgnoringCase(word, "false")) return false;
    return defaultValue;
}

int GetIntFromDictionary(const Json& dictionary, std::string_view key, int defaultValue) {
    const auto text = TextOf(dictionary, key);
    const auto number = text ? ParseAnyNumber(*text) : std::nullopt;
    // Whole numbers only: "1,200.00" gives 1200, 2.5 the default. The range is checked before the
    // cast, which would be undefined for 2147483648.
    if (!number || std::trunc(*number) != *number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(*number);
}

double GetDoubleFromDictionary(const Json& dictionary, std::string_view key, double defaultValue) {
    const auto text = TextOf(dictionary, key);
    return (text ? ParseAnyNumber(*text) : std::nullopt).value_or(defaultValue);
}

}  // namespace ZphSdkUtils
