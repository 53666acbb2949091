/*
 * Names the colours shared across the game's screens as compile-time constants that many files can
 * include without clashing definitions. The hex digits are red, green and blue, two each: `Red`,
 * 0xFF4D5E, has full red, 0x4D of green and 0x5E of blue.
 */
#pragma once

#include "engine/math/color.h"

namespace Palette {
inline constexpr Color Space = Color::Hex(0x070A1C);
inline constexpr Color Panel = Color::Hex(0x111736);
inline constexpr Color Edge = Color::Hex(0x2C3568);
inline constexpr Color Track = Color::Hex(0x1B2250);  // the empty part of a bar
inline constexpr Color Text = Color::Hex(0xF2F6FF);
inline constexpr Color Dim = Color::Hex(0x8E9AC8);
inline constexpr Color Cyan = Color::Hex(0x35E6FF);     // the player
inline constexpr Color Red = Color::Hex(0xFF4D5E);      // danger
inline constexpr Color Gold = Color::Hex(0xFFC83D);     // coins
inline constexpr Color Magenta = Color::Hex(0xFF3DA6);  // gems
inline constexpr Color Green = Color::Hex(0x4DFF9A);    // go
inline constexpr Color Violet = Color::Hex(0xA66BFF);   // rare
inline constexpr Color Blue = Color::Hex(0x3D8BFF);
inline constexpr Color Orange = Color::Hex(0xFF8A3D);
}  // namespace Palette
