#include "core/pool/pool_timers.h"

#include "core/pool/object_pooler.h"

void ParticleDestroy::OnEnabled() {
    Start(ReturnLater());
}

Routine ParticleDestroy::ReturnLater() {
    co_await Seconds(dieTime);
    ObjectPooler::Instance()->ReturnToPool(particleName, Object());
}

void AutoDeactivate::OnEnabled() {
    Start(DeactivateLater());
}

Routine AutoDeactivate::DeactivateLater() {
    co_await Seconds(lifeTime);
    Object().SetActive(false);
}
