#pragma once

#include <array>
#include <cstdint>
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

// The pieces of a shape, in one run. Nearly every collider is a single circle or box, and each step places thousands
// of them: that one piece is kept inline, where a heap block of its own would be one more cache line to fetch for each.
class PieceList {
public:
    const ShapePiece* begin() const { return Data(); }
    const ShapePiece* end() const { return Data() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const ShapePiece& front() const { return *Data(); }
    const ShapePiece& operator[](std::size_t index) const { return Data()[index]; }

    void clear() {
        count = 0;
        more.clear();
    }
    ShapePiece& emplace_back(const ShapePiece& piece = {}) {
        if (count++ == 0) return first = piece;
        return AddToMore(piece);
    }

private:
    ShapePiece& AddToMore(const ShapePiece& piece);  // a second piece moves the first to the heap, beside it

    const ShapePiece* Data() const { return count <= 1 ? &first : more.data(); }

    std::uint32_t count = 0;
    ShapePiece first;              // the only piece, while there is one
    std::vector<ShapePiece> more;  // all of them, once there are two or more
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
    // Whether it is a single circle that `offset` shifts onto the point of the object that carries it. Such a shape
    // is placed by PlaceCircle with its radius, which is what Place does with it.
    bool IsCircleAbout(Vec2 offset) const {
        return pieces.size() == 1 && pieces[0].count == 1 && pieces[0].points[0] + offset == Vec2();
    }
    void PlaceCircle(float localRadius, const SceneObject& object);

    std::span<const ShapePiece> Pieces() const { return {pieces.begin(), pieces.end()}; }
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
    void PlacePieces(const Shape& local, Vec2 offset, const SceneObject& object);

    Bounds bounds;  // before the pieces, so that a test of the bounds and of a lone piece reads one cache line
    PieceList pieces;
};
