/*
 * Swings position and scale on one sine about the stored pose, so neither drifts.
 */
#include "engine/scene/idle_motion.h"

void IdleMotion::OnStarted() {
    restPosition = Object().LocalPosition();
    restScale = Object().LocalScale();
}

void IdleMotion::Update() {
    const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
    time += delta;
    // With period 2, swing peaks at 0.5 s and bottoms at 1.5 s.
    const float swing = std::sin(time / period * 2 * kPi);
    if (spin != 0) Object().Turn(spin * delta);
    if (bob != Vec2()) Object().SetLocalPosition(restPosition + Vec3(bob) * swing);
    if (pulse != 0) Object().SetLocalScale(restScale * (1 + pulse * swing));
}
