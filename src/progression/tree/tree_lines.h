#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

class Image;

// The five shapes of line that run from a node of the skill tree to one of the next row.
enum class LineShape { Straight, Left, Right, LeftLong, RightLong };

// Which shape reaches a node dx world units to the side; a long one from `longFrom` on.
LineShape ShapeTowards(float dx, float longFrom);

// One node's lines. Each shape is a dim track whose first child is the fill that lights up.
struct TreeLines {
    std::array<Ref<SceneObject>, 5> shapes;  // in the order of LineShape
    Material fillGreen;                      // the node has been levelled
    Material fillYellow;                     // the node is maxed, or the item claimed

    void HideAll() const;
    // Shows the shape and paints it; with animation the fill runs out along it.
    void Draw(LineShape shape, Color color, const Material* fill, bool withAnimation) const;
};
