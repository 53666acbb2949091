/*
 * Converts distances along a local spline into world points and directions, and holds an object at
 * such a distance. LateUpdate applies the stored distance again, so the object follows a path that
 * moves.
 */
#include "engine/scene/spline_path.h"

Vec3 SplinePath::PointAt(float distance) const {
    return Object().ToWorld(spline.PointAt(distance));
}

Vec3 SplinePath::DirectionAt(float distance) const {
    // Scale comes before rotation, as for points: (1, 1, 0) under scale (2, 1, 1) becomes (2, 1,
    // 0).
    return Normalized(Object().Rotation() * (spline.DirectionAt(distance) * Object().WorldScale()));
}

void SplinePositioner::SetDistance(float newDistance) {
    distance = newDistance;
    if (!path) return;
    Object().SetPosition(path->PointAt(distance));
    if (facesAlongPath) Object().SetRotation(UpTowards(path->DirectionAt(distance)));
}

void SplinePositioner::SetPercent(float fraction) {
    SetDistance(path ? path->Length() * Clamp01(fraction) : 0);
}

void SplinePositioner::LateUpdate() {
    SetDistance(distance);
}
