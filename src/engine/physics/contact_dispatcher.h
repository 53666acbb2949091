#pragma once

#include <vector>

#include "engine/physics/collider_set.h"

// Collects the pairs of colliders that touch in a step, and afterwards tells components what has changed.
class ContactDispatcher {
public:
    explicit ContactDispatcher(const ColliderSet& colliders) : colliders(colliders) {}

    void AddOverlap(int slotA, int slotB);
    void AddCollision(int slotA, int slotB, Vec2 point, Vec2 normalFromAToB);
    bool TouchedLastStep(int slotA, int slotB) const;

    // Exits first, then enters, each with the longest enabled colliders first.
    void Dispatch();

private:
    struct Side {
        Ref<Collider> collider;
        int slot;
        std::uint32_t serial;
    };

    struct Contact {
        Side older, newer;
        bool solid = false;
        Vec2 point;
        Vec2 normal;  // towards the newer collider
    };

    // Small, because these are sorted in every step.
    struct Pair {
        std::uint64_t key;
        int contact;
    };

    struct Touching {
        std::vector<Pair> pairs;
        std::vector<Contact> contacts;
    };

    std::uint64_t KeyOf(int slotA, int slotB) const;
    Contact& Add(int slotA, int slotB);
    bool IsEnabled(const Side& side) const { return colliders[side.slot].serial == side.serial; }
    void Enter(const Contact& contact);
    void Exit(const Contact& contact);
    template <class Call>
    void Tell(const Side& side, const Side& other, Component::Contact contact, Call call);

    const ColliderSet& colliders;
    Touching now, before;
};
