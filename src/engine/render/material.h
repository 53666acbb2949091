#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"

// How one renderer is shaded. The values travel with its vertices, so they never break a batch.
struct Material {
    Color tint;          // multiplies the renderer's colour
    float opacity = 1;   // multiplies its alpha; above 1 it thickens soft edges
    float emission = 0;  // extra brightness: 13 is a faint aim line, 35 a hot one
    bool additive = false;

    bool glowOn = true;
    float glow = 0;        // 0 to about 100: light of `glowColor` added to the bright parts, for the bloom to spread
    float glowGlobal = 1;  // multiplies the brightness
    Color glowColor;

    bool shineOn = false;
    float shineLocation = 0;  // a slanted band of light, 0 to 1 across the picture
    Color shineColor;

    float hitBlend = 0;  // towards a flat `hitColor`
    Color hitColor;
    float ghostBlend = 0;  // towards a pale, see-through look
    bool greyscale = false;
    float saturation = 1;
    bool recolor = false;  // only the brightness of the picture counts, so the tint replaces its colours

    // The fractions of the picture that are cut away.
    float clipUp = 0;
    float clipDown = 0;
    float clipLeft = 0;
    float clipRight = 0;

    // Shows `radialFill` of a full turn, clockwise from `radialStartAngle` (degrees; 90 is the top).
    float radialFill = 1;
    float radialStartAngle = 90;

    // Repeats and scrolls the picture.
    Vec2 tiling{1, 1};
    Vec2 offset;

    bool operator==(const Material&) const = default;
};
