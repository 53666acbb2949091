/*
 * Converts colours to and from HSV and text, and compares and blends them. Parse takes hex digits
 * after a '#' and looks anything else up by name, giving nothing when neither fits. Darkened goes
 * to HSV and back, which is why it loses the alpha.
 */
#include "engine/math/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/math/numbers.h"

namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x00FF00},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

std::optional<Color> ParseName(std::string_view text) {
    // Only the text's letter is lowered, so the names in the table must be lower-case. The
    // unsigned type keeps tolower within its valid range.
    auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == b; };
    for (auto [name, rgb] : kNamedColors) {
        if (std::ranges::equal(text, name, sameLetter)) return Color::Hex(rgb);
    }
    return std::nullopt;
}

}  // namespace

Color Color::FromHsv(Hsv hsv) {
    // The channels share one curve, shifted by their phase. At hue 0 red lands in sector 5, where
    // the clamp gives 0 and so the full value; green and blue land in 3 and 1 and lose the whole
    // saturation.
    auto channel = [&](float phase) {
        const float sector = Repeat(phase + hsv.hue * 6, 6);
        return hsv.value * (1 - hsv.saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return ParseName(text);
    text.remove_prefix(1);
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Any character that is not a hex digit stops the parser early. A lone '#' or too many digits
    // can pass here, but the length check turns them down.
    if (std::from_chars(text.data(), end, digits, 16).ptr != end) return std::nullopt;
    switch (text.size()) {
        // One digit over 15 equals that digit doubled over 255: 8 / 15 is 0x88 / 255.
        case 3: return Color{(digits >> 8) / 15.0f, ((digits >> 4) & 15) / 15.0f, (digits & 15) / 15.0f, 1};
        case 6: return Hex(digits);
        case 8: return Hex(digits >> 8, (digits & 255) / 255.0f);
        default: return std::nullopt;
    }
}

Color Color::Darkened(float valueReduction) const {
    Hsv hsv = ToHsv();
    // A value of 0.8 lowered by 0.3 becomes 0.5; a glowing colour comes down to at most 1.
    hsv.value = Clamp01(hsv.value - valueReduction);
    return FromHsv(hsv);
}

Color::Hsv Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    // Greys and black have no hue, and the divisions below would be by zero.
    if (range == 0 || value == 0) return {0, 0, value};
    // The largest channel picks the base sector 0, 2 or 4. Magenta gives -1 from red, which Repeat
    // turns into a hue of 5/6.
    const float sector = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {Repeat(sector / 6, 1), range / value, value};
}

std::string Color::ToHex() const {
    // Glow above 1 is cut to FF, and the alpha is left out.
    auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

bool Color::operator==(Color other) const {
    const float dr = r - other.r, dg = g - other.g, db = b - other.b, da = a - other.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
