#pragma once

#include "engine/scene/scene_object.h"

// The contracts between every weapon and every target. Find them with `collider.Get<IHitable>()`.

// Anything that can be shot.
class IHitable {
public:
    virtual ~IHitable() = default;

    // True exactly when this hit killed the target. The sender, if there is one, is where the hit landed.
    virtual bool Hit(float damage, Ref<SceneObject> sender) = 0;
    // Damages by a fraction of the full health.
    virtual void HitByPercent(float percent) = 0;

    virtual float CurrentHealth() const = 0;
    virtual float BaseHealth() const = 0;

    // The scene object of the component that implements this.
    SceneObject& TargetObject() const;
};

class IHealable {
public:
    virtual ~IHealable() = default;

    // Adds a fraction of the full health.
    virtual void Heal(float percentAmount) = 0;
};

// Can be asked to take a new velocity, by shields, barriers and some bullets.
class IBouncable {
public:
    virtual ~IBouncable() = default;

    virtual void Bounce(Vec3 velocity) = 0;
};

class IMagnetic {
public:
    virtual ~IMagnetic() = default;

    // True while a force field may pull the target.
    virtual bool MagneticLock() const = 0;
};

// Marks the balls that frost can freeze.
class IFrostable {
public:
    virtual ~IFrostable() = default;
};
