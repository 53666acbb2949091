#include "skills/magnetic/magnetic_pulse.h"

#include "breakables/targets.h"
#include "core/pool/object_pooler.h"
#include "engine/render/particle_system.h"
#include "skills/magnetic/force_field.h"

namespace {
constexpr float kShock = 0.15f;  // of the full health, once a cycle

void Hurt(const Ref<SceneObject>& breakable, float damage) {
    if (!breakable) return;
    if (auto target = breakable->Get<IHitable>()) target->Hit(damage, breakable);
}
}  // namespace

void MagneticPulse::OnCreated() {
    field = ObjectPooler::Instance()->SpawnFromPool(kPoolTag, Position());
    field->SetParent(Object());
    field->SetActive(false);
}

Routine MagneticPulse::Cycle() {
    while (true) {
        colliderList.clear();
        allTimeColliderList.clear();
        field->SetActive(true);
        for (const auto& particles : field->GetAllInChildren<ParticleSystem>()) particles->Play();
        ForceField& forceField = *field->GetInChildren<ForceField>();
        forceField.Initiliaze(radius, force);
        forceField.OnColliderHit.Add(this, &MagneticPulse::OnEnter);
        forceField.OnColliderExit.Add(this, &MagneticPulse::OnExit);

        float timer = 0;
        float damageStep = 0;
        while (timer < lifeTime) {
            co_await NextFrame();
            timer += Time::Delta();
            if (damageEnabled && timer > damageStep) {
                damageStep += timeStepIncrease;
                DropGone();
                const float damage = Damage(damageAmount) * timeStepIncrease;
                for (const Ref<SceneObject>& breakable : std::vector(colliderList)) Hurt(breakable, damage);
            }
        }
        SwitchOff();
        co_await Seconds(cooldown);
    }
}

// The field reports no exits once it is off, so the next cycle would otherwise hurt balls that left long ago, or the
// pooled balls that took their place, wherever they are.
void MagneticPulse::SwitchOff() {
    field->SetActive(false);
    colliderList.clear();
}

void MagneticPulse::DropGone() {
    std::erase_if(colliderList, [](const Ref<SceneObject>& entry) { return !entry || !entry->ActiveInHierarchy(); });
}

void MagneticPulse::OnEnter(Ref<SceneObject> breakable) {
    if (!ForceField::Lists(colliderList, *breakable)) colliderList.push_back(breakable);
    if (!firstTimeDamageEnabled || ForceField::Lists(allTimeColliderList, *breakable)) return;
    allTimeColliderList.push_back(breakable);
    if (auto target = breakable->Get<IHitable>()) target->HitByPercent(kShock);
}

void MagneticPulse::OnExit(Ref<SceneObject> breakable) {
    std::erase_if(colliderList, [&](const Ref<SceneObject>& entry) { return entry.Get() == breakable.Get(); });
    DropGone();
}
