#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_dispatcher.h"

class b2Body;
class b2Fixture;
class b2World;

// The part that Box2D plays: it moves the bodies that have solid colliders, and bounces them. Triggers and bodies
// without a solid collider never get here.
class SolidWorld {
public:
    SolidWorld(ColliderSet& colliders, ContactDispatcher& contacts);
    ~SolidWorld();

    void Step(float seconds);
    bool Moves(const Body& body) const;

    void Forget(int colliderSlot);
    void Forget(const Body& body);

private:
    class Listener;

    // A Box2D body. It stands in for a Body, or holds one collider that has none.
    struct Rig {
        b2Body* proxy = nullptr;
        Ref<SceneObject> object;
        Ref<Body> body;
        std::uint32_t poseVersion = 0;
    };

    struct Solid {
        Rig ownRig;
        std::vector<b2Fixture*> fixtures;
        std::vector<ShapePiece> fitted;  // what the fixtures were made from, in the rig's space
    };

    Rig& RigOf(int slot);
    void Follow(Rig& rig);
    bool IsSettledTrigger(int slot) const;
    void Fit(int slot);
    void DropFixtures(Solid& solid);
    void Drop(Rig& rig);
    void Load(Rig& rig);
    void Unload(Rig& rig);

    ColliderSet& colliders;
    std::unique_ptr<Listener> listener;
    std::unique_ptr<b2World> world;
    std::vector<Solid> solids;  // by the collider's slot
    // By the collider's slot: whether its Solid may hold fixtures or a rig. Each step asks this of every collider,
    // and most are triggers that never had any: a byte each spares that walk the Solids' cache lines.
    std::vector<std::uint8_t> mayHoldParts;
    std::vector<Rig> rigs;  // by the body's slot
    std::vector<ShapePiece> scratch;
};
