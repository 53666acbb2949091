#pragma once

#include "engine/scene/component.h"

enum class BodyType { Dynamic, Kinematic, Static };

// Lets physics move the object. The colliders on it and below it belong to it. Fields may be changed at any time, and
// moving the object moves the body. Deactivating the object clears its velocity.
class Body : public Component {
public:
    BodyType type = BodyType::Dynamic;  // a kinematic body follows its velocity and ignores forces
    float mass = 1;
    float gravityScale = 1;  // may be negative
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool freezePosition = false;
    bool freezeRotation = false;
    bool simulated = true;  // off: neither the body nor its colliders take part

    Vec2 velocity;
    float angularVelocity = 0;  // degrees a second

    void AddForce(Vec2 force);  // forces add up until the next step
    void AddImpulse(Vec2 impulse);
    void AddTorque(float torque);

private:
    friend class PhysicsWorld;
    friend class SolidWorld;

    void OnEnabled() override;
    void OnDisabled() override;

    float Mass() const;
    float InertiaOf(const Bounds& bounds) const;
    void Accelerate(float seconds);
    void Drift(float seconds);  // moves without meeting anything
    void TurnBy(float degrees);

    Vec2 pendingForce;
    float pendingTorque = 0;
    int slot = -1;
};
