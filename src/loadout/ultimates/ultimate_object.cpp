/*
 * Gives the pickup a small upward speed and a spin to a random side when enabled, and destroys it
 * once it falls below -10.
 */
#include "loadout/ultimates/ultimate_object.h"

#include "engine/math/random.h"
#include "engine/physics/body.h"

namespace {
constexpr float kHopSpeed = 1.5f;
constexpr float kSpin = 90;
constexpr float kLostBelow = -10;
}  // namespace

void UltimateObject::OnEnabled() {
    Body& body = *Get<Body>();
    body.velocity = {0, kHopSpeed};
    body.angularVelocity = Random().Range(-1, 1) < 0 ? kSpin : -kSpin;
}

void UltimateObject::Update() {
    if (Position().y < kLostBelow) Object().Destroy();
}
