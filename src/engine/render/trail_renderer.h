#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// A ribbon that its object leaves behind. Curves run from the head (0) to the tail (1).
class TrailRenderer : public Renderer {
public:
    float time = 0.3f;  // seconds that a point lasts
    float width = 0.1f;
    Curve widthOverLength;     // empty: tapers to nothing
    Gradient colorOverLength;  // empty: fades out
    Sprite sprite;
    float minPointDistance = 0.08f;
    Vec2 drift;  // world units a second, so that a hovering plane still streams
    bool emitting = true;

    void Clear();

    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec2 position;
        float birthTime;
    };

    void LateUpdate() override;
    void OnDisabled() override;
    Vec2 Drifted(const Point& point) const;

    std::vector<Point> trail;
};
