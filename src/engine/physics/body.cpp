/*
 * Keeps the motion of one object. Forces and torques gather until Accelerate turns them into
 * velocity, and Drift then turns velocity into movement. Being enabled enters the body in the
 * PhysicsWorld; being disabled takes it out and clears its motion.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

void Body::AddForce(Vec2 force) {
    pendingForce += force;
}

void Body::AddImpulse(Vec2 impulse) {
    // An impulse changes velocity at once, with no time step involved.
    if (type == BodyType::Dynamic) velocity += impulse / Mass();
}

void Body::AddTorque(float torque) {
    pendingTorque += torque;
}

void Body::OnEnabled() {
    PhysicsWorld::Instance().Add(*this);
}

void Body::OnDisabled() {
    PhysicsWorld::Instance().Remove(*this);
    velocity = pendingForce = {};
    angularVelocity = pendingTorque = 0;
}

float Body::Mass() const {
    // The lower limit keeps divisions by a mass of 0 finite.
    return std::max(1e-4f, mass);
}

// That of a disc which fills the bounds.
float Body::InertiaOf(const Bounds& bounds) const {
    const Vec2 extents = glm::max(bounds.Extents(), 0.01f);
    // Half of mass times radius squared, with the product of the half sizes as the square: 1 by 4
    // counts as radius 2.
    return Mass() * extents.x * extents.y / 2;
}

void Body::Accelerate(float seconds) {
    // Emptied before the checks, so that forces on a body that ignores them do not pile up and act
    // later.
    const Vec2 force = std::exchange(pendingForce, {});
    const float torque = std::exchange(pendingTorque, 0);
    if (!simulated) return;
    if (type == BodyType::Dynamic) {
        velocity += (Physics::kGravity * gravityScale + force / Mass()) * seconds;
        // Dividing only slows, where subtracting could reverse: damping 10 over 0.2 seconds leaves
        // a third of the velocity, not its negative.
        velocity /= 1 + linearDamping * seconds;
        if (torque != 0) {
            const Ref<Collider> collider = Object().GetInChildren<Collider>();
            angularVelocity += torque / (collider ? InertiaOf(collider->WorldBounds()) : Mass()) * kRadToDeg * seconds;
        }
        angularVelocity /= 1 + angularDamping * seconds;
    }
    // One infinite or NaN component makes the dot product non-finite too, and is stopped here
    // before it reaches the position.
    if (freezePosition || !std::isfinite(glm::dot(velocity, velocity))) velocity = {};
    if (freezeRotation || !std::isfinite(angularVelocity)) angularVelocity = 0;
}

void Body::Drift(float seconds) {
    if (!simulated || type == BodyType::Static) return;
    if (velocity != Vec2()) Object().Move(velocity * seconds);
    if (angularVelocity != 0) TurnBy(angularVelocity * seconds);
}

void Body::TurnBy(float degrees) {
    // Normalizing each time keeps rounding errors from building up over many small turns.
    Object().SetRotation(glm::normalize(RotationZ(degrees) * Object().Rotation()));
}
