/*
 * Slows a body and cuts its gravity for a while, then undoes both, whether the time runs out or
 * the component is disabled first.
 */
#include "plane/frost/frozen_effect.h"

#include "core/run/game_manager.h"
#include "engine/physics/body.h"

namespace {

constexpr float kSlowdown = 2;
constexpr float kFrozenGravityShare = 0.25f;
constexpr float kCampaignGravityScale = 0.175f;

// A factor of 2 halves the speeds and doubles the mass; 0.5 reverses that.
void SlowDown(Body& body, float factor) {
    body.velocity /= factor;
    body.angularVelocity /= factor;
    body.mass *= factor;
}

}  // namespace

void FrozenEffect::OnCreated() {
    rb = Get<Body>();
}

void FrozenEffect::Initiliaze(float frozenTime, Ref<SceneObject> plane) {
    planeTransform = plane;
    isFrozen = true;
    originalGravityScale = rb->gravityScale;
    rb->gravityScale *= kFrozenGravityShare;
    SlowDown(*rb, kSlowdown);
    Start(ThawAfter(frozenTime));
}

Routine FrozenEffect::ThawAfter(float seconds) {
    co_await Seconds(seconds);
    ResetValues();
}

void FrozenEffect::ResetValues() {
    // Clearing the flag in the same step lets the body be restored once only, though both the thaw
    // and OnDisabled come here.
    if (std::exchange(isFrozen, false) && rb) {
        rb->gravityScale = originalGravityScale;
        SlowDown(*rb, 1 / kSlowdown);
    }
    Remove();
}

void FrozenEffect::OnDisabled() {
    StopAllRoutines();
    ResetValues();

    bool switchedOff = !Object().ActiveSelf();
    if (switchedOff && rb && GameManager::Instance()->gameType == GameType::LEVEL) {
        // Must follow ResetValues, which writes the saved gravity back.
        rb->gravityScale = kCampaignGravityScale;
    }
}
