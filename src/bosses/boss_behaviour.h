#pragma once

#include <vector>

#include "engine/scene/component.h"

class Boss;

// The contracts through which the components beside a Boss plug into it. Every Kill must bear being called twice, or on
// a behaviour that never started.

// Runs on its own from Initiliaze to Kill: for the boss's whole life, or for the steps that list it.
class IBossBehaviour {
public:
    virtual ~IBossBehaviour() = default;

    virtual void Initiliaze() = 0;
    virtual void Kill() = 0;
};

// One attack move. Its routine runs on the boss; Kill is called only when the boss dies.
class ISequentialBossBehaviour {
public:
    virtual ~ISequentialBossBehaviour() = default;

    virtual Routine Execute(Ref<Boss> owner) = 0;
    virtual void Kill() = 0;
};

class IBossOnHitListener {
public:
    virtual ~IBossOnHitListener() = default;

    virtual void OnHit(float damage) = 0;
};

// While its shield is active the boss refuses every hit.
class IShieldable {
public:
    virtual ~IShieldable() = default;

    virtual bool ShieldActive() const = 0;
};

// One step of a boss's ordered sequence.
struct BossBehaviourSlot {
    Ref<Component> component;  // the move
    float waitBefore = 0;
    float waitAfter = 0;
    std::vector<Ref<Component>> parallelBehaviours = {};  // run only while the move does

    Ref<ISequentialBossBehaviour> Behaviour() const { return component.As<ISequentialBossBehaviour>(); }
};
