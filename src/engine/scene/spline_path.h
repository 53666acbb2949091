#pragma once

#include "engine/math/spline.h"
#include "engine/scene/component.h"

// A path in the scene. Its points are local to its object.
class SplinePath : public Component {
public:
    Spline spline;

    float Length() const { return spline.Length(); }
    Vec3 PointAt(float distance) const;  // in the world
    Vec3 DirectionAt(float distance) const;
};

// Keeps its object on a path while it is enabled.
class SplinePositioner : public Component {
public:
    Ref<SplinePath> path;
    bool facesAlongPath = false;  // turns local +y along the path

    float Distance() const { return distance; }
    void SetDistance(float newDistance);  // moves the object at once
    void SetPercent(float fraction);      // 0 to 1

private:
    void LateUpdate() override;

    float distance = 0;
};
