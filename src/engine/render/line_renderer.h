#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// A ribbon through points. The sprite's width runs along it, `material.tiling.x` times.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;  // off: points, width and tile length are local, and follow the object's world scale
    bool loop = false;
    float width = 0.05f;    // world units
    Curve widthOverLength;  // a factor from 0 to 1 along the line; empty: even
    Gradient colorOverLength;
    Sprite sprite;          // empty: a solid line with smooth edges
    float tileLength = 0;   // above 0, the sprite repeats once in this many world units instead
    float scrollSpeed = 0;  // repeats a second

    void SetEnds(Vec3 from, Vec3 to) { points = {from, to}; }

    void Draw(DrawList& list) override;
};
