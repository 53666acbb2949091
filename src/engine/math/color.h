#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A colour with channels from 0 to 1; higher values glow. The default is white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    struct Hsv {
        float hue;  // all three from 0 to 1
        float saturation;
        float value;
    };

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static Color FromHsv(Hsv hsv);
    static std::optional<Color> Parse(std::string_view text);  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a name

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Scaled(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
    Color Darkened(float valueReduction) const;  // lowers the HSV value, clamped; the result is opaque
    Hsv ToHsv() const;
    std::string ToHex() const;  // "RRGGBB"

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(Color other) const;  // squared distance below 1e-10
};

inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kTransparent{1, 1, 1, 0};

Color Lerp(Color from, Color to, float t);  // t is clamped to [0, 1]
