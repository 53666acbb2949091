/*
 * Launches a cluster bomb along the plane's heading at each firing, and a second one to a random
 * side when the plane carries ClusterRain. Both get the same damage factor and the same effects.
 */
#include "skills/cluster/small_bomb.h"

#include "plane/bullets/bullet.h"
#include "plane/control/plane_attack_controller.h"
#include "skills/cluster/cluster_bullet.h"

namespace {
constexpr float kDamageFactor = 3;
constexpr float kLeastRainAngle = 25;
constexpr float kMostRainAngle = 50;
}  // namespace

void SmallBomb::OnStarted() {
    VolleySkill::OnStarted();
    clusterBulletEffect = Get<PlaneAttackController>()->clusterBulletEffectPrefab;
}

void SmallBomb::Fire() {
    const bool explodes = Carries<ClusterExplosionPlaneEffect>() && clusterBulletEffect;
    // The span points at the optional member itself, without a copy, and is empty when the bombs
    // should not burst.
    const std::span<const ComponentType> effects =
        explodes ? std::span(&*clusterBulletEffect, 1) : std::span<const ComponentType>();
    if (Carries<ClusterRain>()) {
        Launch(ClusterBullet::kPoolTag, Position(), Heading(AngleToRandomSide(kLeastRainAngle, kMostRainAngle)),
               Damage(kDamageFactor), effects);
    }
    Launch(ClusterBullet::kPoolTag, Position(), Object().Rotation(), Damage(kDamageFactor), effects);
}
