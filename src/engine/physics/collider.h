#pragma once

#include <vector>

#include "engine/scene/component.h"

class Body;
class Shape;

// A shape for contacts and queries. It follows its object's world pose and scale; SetEnabled switches it. Which layers
// meet is set with Physics::SetContact. Two colliders of which one is a trigger raise OnTriggerEnter on both sides,
// with or without bodies; two solid ones bounce and raise OnCollisionEnter if one has a dynamic body.
class Collider : public Component {
public:
    // Set these before the collider is enabled.
    bool isTrigger = false;
    float bounciness = 0;  // the higher of the two counts
    float friction = 0;
    LayerMask touches = LayerMask::All();  // narrows the layers that this one collider meets

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 newOffset);

    Layer GetLayer() const { return Object().GetLayer(); }
    Ref<Body> AttachedBody() const;
    Bounds WorldBounds() const;
    Vec2 ClosestPoint(Vec2 point) const;  // the point itself when it is inside
    bool Contains(Vec2 point) const;

protected:
    void ShapeChanged();

private:
    friend class ColliderSet;
    friend class PhysicsWorld;

    virtual void Describe(Shape& shape) const = 0;  // in the object's own space

    void OnEnabled() override;
    void OnDisabled() override;
    void OnPlacementChanged() override;

    Vec2 offset;
    int slot = -1;
};

class CircleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    void Describe(Shape& shape) const override;

    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);

private:
    void Describe(Shape& shape) const override;

    Vec2 size{1, 1};
};

// A shape given by a list of points, in the object's own space.
class PointsCollider : public Collider {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> newPoints);

protected:
    std::vector<Vec2> points;
};

// A closed outline, which may be concave.
class PolygonCollider : public PointsCollider {
private:
    void Describe(Shape& shape) const override;
};

// An open, two-sided line through its points.
class EdgeCollider : public PointsCollider {
private:
    void Describe(Shape& shape) const override;
};

struct Collision {
    Collider& other;
    Vec2 point;
    Vec2 normal;  // from the other collider towards ours
};
