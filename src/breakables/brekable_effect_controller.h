#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/math/color.h"

class PolygonCollider;

// The colour of an object's shards. Without one they take the colour of its first sprite.
class ShardTint : public Component {
public:
    Color color;
};

// Marks a pooled line that Break sends flying.
class FlyingShard : public Component {};

// Shatters an outline: each edge flies off as a pooled line.
class BrekableEffectController : public Singleton<BrekableEffectController> {
public:
    static constexpr const char* kPoolTag = "Line";

    // The points are local to `sender`. The pieces fly away from the force point, or else from this controller, and
    // after `scaleDuration` they shrink away in `scaleDownTime`.
    void Break(const std::vector<Vec2>& points, Ref<SceneObject> forcePointTransform, SceneObject& sender,
               float scaleDuration, float scaleDownTime);
    void Break(const PolygonCollider& polygonCollider2D, Ref<SceneObject> forcePointTransform, float scaleDuration,
               float scaleDownTime);
    // Every piece still in flight goes back at once, as if it had shrunk away.
    void EndFlights();
};
