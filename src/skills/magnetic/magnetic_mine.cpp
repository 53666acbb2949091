/*
 * Counts the plane's volleys, throws a pooled mine when enough have been fired, and leaves the
 * blast to the mine's own fuse. The mine is given its radius, damage and force at the throw, so
 * later upgrades reach only later mines.
 */
#include "skills/magnetic/magnetic_mine.h"

#include "breakables/targets.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "plane/control/plane_attack_controller.h"
#include "plane/control/plane_gameplay_area.h"
#include "skills/magnetic/force_field.h"

namespace {
constexpr float kThrowTime = 0.5f;
constexpr float kFuse = 2.5f;  // real seconds
}  // namespace

void MagneticMine::OnCreated() {
    planeGameplayArea = Get<PlaneGameplayArea>();
    Get<PlaneAttackController>()->OnShot.Add(this, &MagneticMine::CountVolley);
}

// With a target of 15, volley 14 returns and volley 15 throws. If an upgrade lowers the target to
// 10 when 12 are already counted, the next volley throws.
void MagneticMine::CountVolley() {
    ++shootCount;
    if (targetShootCount > static_cast<float>(shootCount)) return;
    shootCount = 0;
    Throw();
}

void MagneticMine::Throw() {
    auto mine = ObjectPooler::Instance()->SpawnFromPool(MagneticMineBullet::kPoolTag, Position());
    mine->Get<MagneticMineBullet>()->Initiliaze(radius, Damage(damageMultiplier), forceValue);
    const Vec3 spot = planeGameplayArea->GetRandomPointInBounds({0, 1}, {0.5f, 1}, radius);
    Tweens::Move(*mine, spot, kThrowTime).SetEase(Ease::OutSine);
}

void MagneticMineBullet::Initiliaze(float newRadius, float newDamage, float newForceValue) {
    radius = newRadius;
    damage = newDamage;
    forceValue = newForceValue;
    // The field gets the radius of the blast, so balls are pulled from the same circle that will
    // be hit.
    Object().GetInChildren<ForceField>()->Initiliaze(radius, forceValue);
    // A fuse left from an earlier use of this pooled mine would set it off too soon.
    fuse.Kill();
    // It burns from the throw, not from the landing, so the flight uses up part of it.
    fuse = AfterRealtime(kFuse, [this] { Explode(); });
}

void MagneticMineBullet::Explode() {
    if (mineExplodeEffect) ObjectPooler::Instance()->SpawnFromPool(mineExplodeEffect, Position());
    for (const Ref<Collider>& collider : Physics::OverlapCircle(Position().Flat(), radius, Layers::Breakable)) {
        if (!collider) continue;
        if (auto target = collider->Get<IHitable>()) target->Hit(damage, &collider->Object());
    }
    ObjectPooler::Instance()->ReturnToPool(kPoolTag, Object());
}
