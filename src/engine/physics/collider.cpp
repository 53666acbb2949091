/*
 * Passes a collider's changes and queries on to the PhysicsWorld singleton. The setters store a
 * value and then invalidate the collider there, so its entry is read again before its shape is
 * next used. Each concrete collider only adds its outline to a Shape in Describe, which
 * ColliderSet calls while refreshing a stale entry.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

void Collider::SetOffset(Vec2 newOffset) {
    offset = newOffset;
    ShapeChanged();
}

Ref<Body> Collider::AttachedBody() const {
    return Object().GetInParents<Body>();
}

Bounds Collider::WorldBounds() const {
    return PhysicsWorld::Instance().ShapeOf(*this).GetBounds();
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    return PhysicsWorld::Instance().ShapeOf(*this).ClosestPoint(point);
}

bool Collider::Contains(Vec2 point) const {
    const Shape& shape = PhysicsWorld::Instance().ShapeOf(*this);
    // ClosestPoint returns the point itself when it is inside, so an exact comparison will do.
    return !shape.Empty() && shape.ClosestPoint(point) == point;
}

void Collider::ShapeChanged() {
    PhysicsWorld::Instance().Invalidate(*this);
}

void Collider::OnEnabled() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisabled() {
    PhysicsWorld::Instance().Remove(*this);
}

void Collider::OnPlacementChanged() {
    PhysicsWorld::Instance().Invalidate(*this);
}

void CircleCollider::SetRadius(float newRadius) {
    radius = newRadius;
    ShapeChanged();
}

void CircleCollider::Describe(Shape& shape) const {
    // The offset is left out here: ColliderSet hands it to Shape::Place separately.
    shape.AddCircle({}, radius);
}

void BoxCollider::SetSize(Vec2 newSize) {
    size = newSize;
    ShapeChanged();
}

void BoxCollider::Describe(Shape& shape) const {
    shape.AddBox({}, size);
}

void PointsCollider::SetPoints(std::vector<Vec2> newPoints) {
    points = std::move(newPoints);
    ShapeChanged();
}

void PolygonCollider::Describe(Shape& shape) const {
    shape.AddPolygon(points);
}

void EdgeCollider::Describe(Shape& shape) const {
    shape.AddLine(points);
}
