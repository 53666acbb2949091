#include "core/pool/pool_timers.h"

#include "core/pool/object_pooler.h"

// The pool keeps the time, since it hands out dozens of these a frame that are all due together.
void ParticleDestroy::OnEnabled() {
    ++activations;
    ObjectPooler::Instance()->ReturnLater(*this, activations);
}

void ParticleDestroy::OnDisabled() {
    // Switching the object off ends the wait, as it would end a routine of its own.
    if (!Object().ActiveInHierarchy()) ++activations;
}

bool ParticleDestroy::OnSince(std::uint32_t activation) const {
    return activation == activations && !IsBeingRemoved() && !Object().IsBeingDestroyed();
}

void AutoDeactivate::OnEnabled() {
    Start(DeactivateLater());
}

Routine AutoDeactivate::DeactivateLater() {
    co_await Seconds(lifeTime);
    Object().SetActive(false);
}
