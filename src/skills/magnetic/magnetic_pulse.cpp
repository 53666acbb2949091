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
        SwitchOn();
        co_await KeepOn();
    }
}

// A death that cut the field's time short took the field away with the plane, and with it the field's list and
// listeners: it goes on with the time that was left. A death in the rest waits out what was left of that.
Routine MagneticPulse::GoOn(float left) {
    if (!field->ActiveSelf()) {
        co_await CycleSkill::GoOn(left);
        co_return;
    }
    Listen();
    co_await KeepOn();
}

void MagneticPulse::SwitchOn() {
    colliderList.clear();
    allTimeColliderList.clear();
    field->SetActive(true);
    for (const auto& particles : field->GetAllInChildren<ParticleSystem>()) particles->Play();
    field->GetInChildren<ForceField>()->Initiliaze(radius, force);
    Listen();
    timer = 0;
    damageStep = 0;
}

void MagneticPulse::Listen() {
    ForceField& forceField = *field->GetInChildren<ForceField>();
    forceField.OnColliderHit.Add(this, &MagneticPulse::OnEnter);
    forceField.OnColliderExit.Add(this, &MagneticPulse::OnExit);
}

// The field's time on, from where its timer stands, and the rest after it.
Routine MagneticPulse::KeepOn() {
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
    NextTurnIn(cooldown);
    co_await Seconds(cooldown);
}

// The balls inside go unreported while the plane is down, as after the field's time.
void MagneticPulse::OnDisabled() {
    CycleSkill::OnDisabled();
    colliderList.clear();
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
