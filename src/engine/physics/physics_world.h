#pragma once

#include <vector>

#include "engine/physics/layer_sweep.h"
#include "engine/physics/solid_world.h"
#include "engine/physics/trigger_pass.h"

// All the state of physics in one launch. The game reaches it through Physics, Body and Collider.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Invalidate(Collider& collider);  // its shape, layer or body has changed
    void Add(Body& body);
    void Remove(Body& body);

    void Step(float seconds);

    ColliderSet& Colliders() { return colliders; }
    const Shape& ShapeOf(const Collider& collider);  // also of a disabled one; holds until the next call
    Shape& QueryShape();                             // an empty shape whose memory is reused
    const LayerSweep& Sweep(int layer);              // up to date with the colliders there

private:
    ColliderSet colliders;
    ContactDispatcher contacts{colliders};
    TriggerPass triggers{colliders, contacts};
    SolidWorld solids{colliders, contacts};
    std::vector<Body*> bodies;  // by slot, with gaps
    std::vector<int> freeBodySlots;
    Shape queryShape, disabledShape;
    std::array<LayerSweep, kLayerCount> sweeps;
};
