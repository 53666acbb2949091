/*
 * Turns numbers into short texts. The two number formats choose how many decimals to keep;
 * WithSuffix scales by thousands, and WithDecimals rounds and writes the digits with the device's
 * decimal separator. PlaceText stands apart and builds an ordinal with a smaller ending.
 */
#include "core/numbers/format_number.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/numbers.h"
#include "engine/platform/device.h"
#include "engine/scene/per_launch.h"

namespace {

constexpr std::array kSuffixes{"", "k", "m", "b", "t", "q", "Q", "s", "S", "o", "n", "d", "e", "p"};

char DeviceDecimalSeparator() {
    constexpr std::array kCommaLanguages{"bg", "cs", "da", "de", "el", "es", "fi", "fr", "hu", "id", "it",
                                         "nb", "nl", "pl", "pt", "ro", "ru", "sk", "sv", "tr", "uk", "vi"};
    constexpr std::array kPointRegions{"CH", "MX", "US"};
    const Device& device = Device::Current();
    // The region can overrule the language: "de" gives a comma, but a point in region "CH".
    bool usesComma = std::ranges::count(kCommaLanguages, device.Language()) > 0 &&
                     std::ranges::count(kPointRegions, device.Region()) == 0;
    return usesComma ? ',' : '.';
}

struct NumberStyle {
    char decimalSeparator = DeviceDecimalSeparator();
};

// Halves round away from zero, and trailing zeros are dropped.
std::string WithDecimals(float value, int decimals) {
    if (!std::isfinite(value)) return ToText(value);

    // 1.005f lies just below 1.005, yet should round as it reads.
    constexpr double kFloatError = 6e-8;
    int unit = decimals == 2 ? 100 : decimals == 1 ? 10 : 1;
    double scaled = static_cast<double>(std::abs(value)) * unit;
    // The nudge lifts 100.4999995 past the half, so 1.005f reads 1.01; its cap of 0.01 keeps large
    // values from gaining whole units.
    std::int64_t units = TruncateToInt64(scaled + std::min(scaled * kFloatError, 0.01) + 0.5);

    // The sign is chosen after rounding, so -0.04 with one decimal gives 0 and not -0.
    std::string text = (value < 0 && units > 0 ? "-" : "") + std::to_string(units / unit);
    if (units % unit != 0) text += PerLaunch<NumberStyle>().decimalSeparator;
    // Writes inner zeros but stops once nothing is left: 105 hundredths give 1.05, and 120 give
    // 1.2.
    for (units %= unit; units > 0; units %= unit) {
        unit /= 10;
        text += static_cast<char>('0' + units / unit);
    }
    return text;
}

std::string WithSuffix(float number, int decimals) {
    int divisions = 0;
    // The bound on divisions ends the loop for infinity, which no division brings below 1000.
    for (; number >= 1000 && divisions < Count(kSuffixes) - 1; ++divisions) number /= 1000;
    return WithDecimals(number, decimals) + kSuffixes[divisions];
}

}  // namespace

std::string FormatNumber::FormatLargeNumber(float number) {
    // Rounding up keeps a small positive rest from reading 0: 0.2 gives 1.
    return number < 1000 ? WithDecimals(std::ceil(number), 0) : WithSuffix(number, 2);
}

std::string FormatNumber::FormatDamageNumber(float number) {
    return WithSuffix(number, 1);
}

std::string FormatNumber::PlaceText(int place) {
    const char* suffix = "TH";
    // Numbers ending in 11 to 13 keep TH: 112 leaves 12, whereas 22 goes on to ND.
    if (place % 100 < 11 || place % 100 > 13) {
        if (place % 10 == 1) suffix = "ST";
        if (place % 10 == 2) suffix = "ND";
        if (place % 10 == 3) suffix = "RD";
    }
    return fmt::format("{0}<size=80%>{1}</size>", place, suffix);
}
