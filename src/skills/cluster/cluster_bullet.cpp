/*
 * Scales a bomb's damage by the plane's markers at each hit, may send another bomb from the plane,
 * and bursts bombs into fragments. Fragments come from the same pool as full bombs, and
 * miniCluster tells them apart so that a burst cannot set off further bursts.
 */
#include "skills/cluster/cluster_bullet.h"

#include "engine/math/random.h"
#include "skills/cluster/small_bomb.h"

namespace {
constexpr float kBiggerScale = 1.25f;
constexpr float kBiggerFactor = 2;
constexpr float kRepeatBonus = 0.75f;
constexpr float kRepeatChance = 0.3f;
constexpr int kFragments = 3;

float DamageFactor(const SceneObject& plane) {
    // The bonuses add up: 2 with BiggerCluster, 1.75 with RepeatableClusters, 2.75 with both.
    return (plane.Has<BiggerCluster>() ? kBiggerFactor : 1) + (plane.Has<RepeatableClusters>() ? kRepeatBonus : 0);
}
}  // namespace

void ClusterBullet::Initiliaze(float newDamage, Ref<SceneObject> plane) {
    // Pooled bombs are reused, so a flag left from a flight as a fragment has to be cleared.
    miniCluster = false;
    Object().SetLocalScale(plane->Has<BiggerCluster>() ? kBiggerScale : 1);
    SkillBullet::Initiliaze(newDamage, plane);
}

void ClusterBullet::Hit(Collider& other) {
    // Like the rocket's, the product stays for the rest of the flight.
    damage *= DamageFactor(*planeTransform);
    if (planeTransform->Has<RepeatableClusters>() && Random().Value() > 1 - kRepeatChance) {
        // The new bomb starts with the damage already multiplied above.
        Launch(kPoolTag, planeTransform->Position(), {}, damage, planeTransform);
    }
    Bullet::Hit(other);
}

void ClusterExplosion::Execute(SceneObject& hitObject, bool, Ref<SceneObject> planeTransform) {
    const ClusterBullet& bomb = *Get<ClusterBullet>();
    if (bomb.miniCluster) return;

    const float start = Random().Range(0, 360);
    for (int index = 0; index < kFragments; ++index) {
        // Three fragments fly 120 degrees apart from a random first angle.
        const Quat rotation = RotationZ(start + 360.0f / kFragments * index);
        Bullet& fragment =
            Bullet::Launch(ClusterBullet::kPoolTag, hitObject.Position(), rotation, bomb.damage / 2, planeTransform);
        // Set up first, since that empties its list of hits.
        fragment.IgnoreLastHitOf(bomb);
        // Must come after Launch, because Initiliaze clears the flag.
        fragment.Get<ClusterBullet>()->miniCluster = true;
    }
}
