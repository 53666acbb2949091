#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// A picture that fills its UiRect: a nine-slice keeps its borders, and no sprite is a plain colour.
class Image : public Renderer {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    Sprite sprite;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;  // above 1, thinner borders
    Fill fill = Fill::None;             // from the left, from the bottom, or clockwise from the top
    float fillAmount = 1;
    bool blocksTaps = false;

    void Draw(DrawList& list) override;
};
