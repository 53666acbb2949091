#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/vectors.h"

class SceneObject;

inline bool Overlaps(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

inline Bounds Union(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// A convex part of a shape: a circle (one point), a line (two), a triangle or a box (anticlockwise).
struct ShapePiece {
    std::span<const Vec2> Points() const { return {points.data(), static_cast<std::size_t>(count)}; }
    float Area() const;  // of the points, negative when they run clockwise

    std::array<Vec2, 4> points;
    int count = 0;
    float radius = 0;
    Bounds bounds;  // with the radius; set when a shape takes the piece
};

// The geometry of a collider or a query. What has shrunk to nothing has no pieces, and so meets nothing.
class Shape {
public:
    struct Hit {
        Vec2 point;
        Vec2 normal;
        float distance;
    };

    void Clear() { pieces.clear(); }
    void AddCircle(Vec2 center, float radius);
    void AddBox(Vec2 center, Vec2 size, float degrees = 0);
    void AddLine(std::span<const Vec2> points);
    void AddPolygon(std::span<const Vec2> outline);

    // Becomes `local`, shifted by `offset`, as it lies in the flat world when `object` carries it.
    void Place(const Shape& local, Vec2 offset, const SceneObject& object);

    const std::vector<ShapePiece>& Pieces() const { return pieces; }
    bool Empty() const { return pieces.empty(); }
    bool IsLine() const { return !pieces.empty() && pieces.front().count == 2; }
    const Bounds& GetBounds() const { return bounds; }

    bool Touches(const Shape& other) const;
    // Whether it touched `other` anywhere on the straight `way` that brought it here.
    bool TouchedAlong(Vec2 way, const Shape& other) const;
    Vec2 ClosestPoint(Vec2 point) const;
    std::optional<Hit> Cast(Vec2 origin, float radius, Vec2 unitDirection, float length) const;

private:
    void Add(const ShapePiece& piece);
    void PlaceCircle(float localRadius, const SceneObject& object);
    void PlacePieces(const Shape& local, Vec2 offset, const SceneObject& object);

    std::vector<ShapePiece> pieces;
    Bounds bounds;
};
