/*
 * Converts between world points and an object's own flat axes, and finds the corners or the box of
 * local bounds.
 */
#include "engine/render/flat_pose.h"

std::optional<Vec2> FlatPose::ToLocal(Vec2 world) const {
    const float determinant = right.x * up.y - right.y * up.x;
    if (determinant == 0) return std::nullopt;
    const Vec2 offset = world - origin;
    // Cramer's rule: right (2, 0), up (0, 4) and offset (2, 4) give (8, 8) / 8 = (1, 1).
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / determinant;
}

Corners FlatPose::CornersOf(Bounds local) const {
    return {ToWorld(local.min), ToWorld({local.max.x, local.min.y}), ToWorld(local.max),
            ToWorld({local.min.x, local.max.y})};
}

Bounds FlatPose::Enclose(Bounds local) const {
    const Vec2 extents = glm::abs(local.Extents());
    return Bounds::Around(ToWorld(local.Center()), glm::abs(right) * extents.x + glm::abs(up) * extents.y);
}
