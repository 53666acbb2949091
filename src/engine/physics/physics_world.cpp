/*
 * Hands out slots to colliders and bodies, and drives each step through the parts that share those
 * slots. Remove and Invalidate drop a collider's Box2D parts first and touch the collider set
 * second, because SolidWorld reads the entry to decide what it holds. A step sets velocities, lets
 * Box2D move the solid bodies, drifts the others, and only then runs the triggers and dispatches
 * the contacts.
 */
#include "engine/physics/physics_world.h"

#include "engine/scene/per_launch.h"

namespace {

template <class Visit>
void ForEachColliderBelow(const SceneObject& object, Visit visit) {
    for (Component* component : object.Components()) {
        if (void* match = ComponentQuery::For<Collider>().Match(*component)) visit(*static_cast<Collider*>(match));
    }
    for (const SceneObject* child : object.Children()) ForEachColliderBelow(*child, visit);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    return PerLaunch<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    collider.slot = colliders.Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.slot < 0) return;
    solids.Forget(collider.slot);
    colliders.Remove(std::exchange(collider.slot, -1));
}

void PhysicsWorld::Invalidate(Collider& collider) {
    if (collider.slot < 0) return;
    solids.Forget(collider.slot);
    colliders.Invalidate(collider.slot);
}

void PhysicsWorld::Add(Body& body) {
    // With no gap to fill, the list grows by one: the fourth body gets slot 3.
    if (freeBodySlots.empty()) {
        freeBodySlots.push_back(Count(bodies));
        bodies.emplace_back();
    }
    body.slot = freeBodySlots.back();
    freeBodySlots.pop_back();
    bodies[body.slot] = &body;
    ForEachColliderBelow(body.Object(), [&](Collider& collider) { Invalidate(collider); });
}

void PhysicsWorld::Remove(Body& body) {
    if (body.slot < 0) return;
    solids.Forget(body);
    bodies[body.slot] = nullptr;
    freeBodySlots.push_back(std::exchange(body.slot, -1));
    ForEachColliderBelow(body.Object(), [&](Collider& collider) { Invalidate(collider); });
}

void PhysicsWorld::Step(float seconds) {
    for (Body* body : bodies) {
        if (body) body->Accelerate(seconds);
    }
    solids.Step(seconds);
    // A body with a Box2D proxy has been moved already, and would otherwise move twice.
    for (Body* body : bodies) {
        if (body && !solids.Moves(*body)) body->Drift(seconds);
    }
    triggers.Run();
    contacts.Dispatch();
}

const Shape& PhysicsWorld::ShapeOf(const Collider& collider) {
    if (collider.slot >= 0) {
        colliders.Refresh(colliders[collider.slot]);
        return colliders[collider.slot].shape;
    }
    // Without a slot there is no entry to hold the shape. Describing it takes over queryShape, so
    // a query shape filled earlier is lost here.
    collider.Describe(QueryShape());
    disabledShape.Place(queryShape, collider.Offset(), collider.Object());
    return disabledShape;
}

Shape& PhysicsWorld::QueryShape() {
    queryShape.Clear();
    return queryShape;
}

const LayerSweep& PhysicsWorld::Sweep(int layer) {
    sweeps[layer].Update(colliders, layer);
    return sweeps[layer];
}
