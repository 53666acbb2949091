/*
 * Compares the breakables inside a circle with last frame's list and signals the ones that came
 * and the ones that left. Magnetic ones are also pushed in the same pass, and each push signals a
 * hit again, so a listener has to cope with repeats. Listeners last only until the field is
 * disabled and must be added anew after that.
 */
#include "skills/magnetic/force_field.h"

#include "breakables/targets.h"
#include "core/layers.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace {
constexpr float kDeadCentre = 0.01f;
}  // namespace

bool ForceField::Lists(const std::vector<Ref<SceneObject>>& list, const SceneObject& object) {
    return std::ranges::any_of(list, [&](const Ref<SceneObject>& entry) { return entry.Get() == &object; });
}

void ForceField::Initiliaze(float newRadius, float newPower) {
    radius = newRadius;
    power = newPower;
    if (visualTransform) visualTransform->SetLocalScale(radius / visualNormalScale);
    // With the list empty, breakables already inside count as newcomers at the next update.
    colliderList.clear();
}

void ForceField::OnDisabled() {
    colliderList.clear();
    OnColliderHit.Clear();
    OnColliderExit.Clear();
}

void ForceField::Update() {
    Physics::OverlapCircle(Position().Flat(), radius, Layers::Breakable, found);
    inside.clear();
    for (const Ref<Collider>& collider : found) {
        if (!collider) continue;
        Ref<SceneObject> object = &collider->Object();
        inside.push_back(object);
        if (!Lists(colliderList, *object)) {
            colliderList.push_back(object);
            OnColliderHit(object);
        }
        // Asked again because a listener to the hit may have destroyed the collider.
        if (collider) Push(*collider);
    }

    // Runs backwards, so erasing an entry never shifts one still to be looked at. Destroyed or
    // inactive entries go without an exit signal.
    for (int index = Count(colliderList) - 1; index >= 0; --index) {
        const Ref<SceneObject> entry = colliderList[index];
        const bool present = entry && entry->ActiveInHierarchy();
        if (present && Lists(inside, *entry)) continue;
        if (present) OnColliderExit(entry);
        colliderList.erase(colliderList.begin() + index);
    }
    colliderList = inside;
}

void ForceField::Push(Collider& collider) {
    auto magnetic = collider.Get<IMagnetic>();
    Ref<Body> body = collider.AttachedBody();
    if (!magnetic || !magnetic->MagneticLock() || !body) return;

    const Vec3 centre = Position().Flat();
    const Vec3 offset = Vec3(collider.ClosestPoint(centre.Flat())) - centre;
    const float distance = Length(offset);
    // This near the centre there is no clear direction to push in, and the division below would be
    // by almost zero.
    if (distance < kDeadCentre) return;

    // With radius 2 and distance 0.5, depth is -1.5 / -2 = 0.75.
    const float depth = radius == 0 ? 0 : Clamp01((distance - radius) / (0 - radius));
    body->AddForce((offset / distance * (falloffCurve.Evaluate(depth) * power * Time::Delta())).Flat());
    OnColliderHit(&collider.Object());
}
