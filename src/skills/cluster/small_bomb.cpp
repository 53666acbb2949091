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
    if (Carries<ClusterRain>()) {
        Bullet& second = Launch(ClusterBullet::kPoolTag, Position(),
                                Heading(AngleToRandomSide(kLeastRainAngle, kMostRainAngle)), Damage(kDamageFactor));
        if (explodes) second.Object().Add(*clusterBulletEffect);
    }
    Bullet& first = Launch(ClusterBullet::kPoolTag, Position(), Object().Rotation(), Damage(kDamageFactor));
    if (explodes) first.Object().Add(*clusterBulletEffect);
}
