#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"

// The game's typeface in two weights, with a fall-back for Chinese, Japanese and Korean. Lengths are in ems.
namespace Fonts {

struct Glyph {
    std::uint32_t index = 0;
    bool bold = false;
    bool fallback = false;
    float advance = 0;

    bool IsMissing() const { return index == 0; }
};

struct GlyphPicture {
    std::uint64_t key = 0;
    Bitmap bitmap;
    Bounds bounds;  // from the pen, on the baseline
};

enum class Stroke { Plain, Rim };  // a rim is the glyph grown all round, to be drawn behind it

Glyph Find(char32_t character, bool bold);
float CapHeight();

// Rasterised at one of a few sizes, the first that is sharp at this many pixels to the em. It stays valid.
const GlyphPicture& Picture(const Glyph& glyph, float pixelsPerEm, Stroke stroke);

}  // namespace Fonts
