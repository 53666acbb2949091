#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

// An object's world pose as the camera sees it, with depth dropped.
struct FlatPose {
    explicit FlatPose(const SceneObject& object) : origin(object.Position().Flat()) {
        const glm::mat3 axes = glm::mat3_cast(object.Rotation());
        const Vec3 worldScale = object.WorldScale();
        right = Vec2(axes[0]) * worldScale.x;
        up = Vec2(axes[1]) * worldScale.y;
        scale = std::min(std::abs(worldScale.x), std::abs(worldScale.y));
    }

    Vec2 ToWorld(Vec2 local) const { return origin + right * local.x + up * local.y; }
    std::optional<Vec2> ToLocal(Vec2 world) const;  // nothing if it is scaled away or seen edge on
    Corners CornersOf(Bounds local) const;
    Bounds Enclose(Bounds local) const;

    Vec2 origin;
    Vec2 right;
    Vec2 up;
    float scale;  // for lengths that have no direction
};
