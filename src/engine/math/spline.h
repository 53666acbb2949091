#pragma once

#include <vector>

#include "engine/math/vectors.h"

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

// A smooth path through points, measured by distance. Distances clamp to its ends.
class Spline {
public:
    Spline() = default;
    explicit Spline(const std::vector<Vec3>& points, bool closed = false);
    static Spline Straight(const std::vector<Vec3>& points);  // straight segments, with corners

    float Length() const;
    Vec3 PointAt(float distance) const;
    Vec3 DirectionAt(float distance) const;
    std::vector<Vec3> Sample(float fromDistance, float toDistance, float step) const;  // both ends included

private:
    std::vector<Vec3> samples;
    std::vector<float> distances;
};
