/*
 * Registers the cluster family: its cards, the pools for the bomb and its blast, and the explosion
 * effect on the planes. Unlike a pool, that last part changes objects already in the scene, so the
 * planes must exist before AddClusterFamily runs.
 */
#include "content/plane/projectiles.h"
#include "content/skills/families/families.h"
#include "plane/control/plane_attack_controller.h"
#include "skills/cluster/cluster_bullet.h"
#include "skills/cluster/small_bomb.h"

namespace {

constexpr float kSpeed = 4.5f;

void AddBombs(MainScene& scene) {
    // One template serves twice, as a pool of its own and as the hit effect inside the bomb, so
    // the two can't drift apart.
    const Template blast = HitSpark("ClusterHit", Palette::Gold, 0.7f);
    AddPool(scene, blast);
    AddPool(scene, Projectile<ClusterBullet>(
                       {ClusterBullet::kPoolTag, "skills/cluster/bomb_bullet", Palette::Gold, kSpeed, 0.2f, blast}));
    // Inactive planes are included, so one that is switched off during setup has the effect too
    // when it is switched on later.
    for (const auto& plane : Scenes::FindAll<PlaneAttackController>(Include::Inactive)) {
        // Stores the component's type, not an instance, so every plane can hold the same value and
        // nothing is created here.
        plane->clusterBulletEffectPrefab = ComponentType::Of<ClusterExplosion>();
    }
}

}  // namespace

// A heavy bomb with every tenth volley, and then more of them.
void AddClusterFamily(MainScene& scene) {
    using enum StatType;
    const std::vector<CardDesign> cards{
        {.name = "ClusterBomb", .icon = "bomb", .skillPoint = 6, .planeEffects = Adds<SmallBomb>()},
        {.name = "ClusterRain",
         .icon = "rain",
         .needs = {"ClusterBomb"},
         .skillPoint = 7,
         .planeEffects = Adds<ClusterRain>()},
        {.name = "ClusterExplosion",
         .icon = "explosion",
         .needs = {"ClusterBomb"},
         .skillPoint = 8,
         .planeEffects = Adds<ClusterExplosionPlaneEffect>()},
        {.name = "BiggerCluster",
         .icon = "bigger",
         .needs = {"ClusterExplosion"},
         .skillPoint = 7,
         .planeEffects = Adds<BiggerCluster>()},
        {.name = "RepeatableClusters",
         .icon = "repeat",
         .needs = {"ClusterRain", "BiggerCluster"},
         .skillPoint = 9,
         .planeEffects = Adds<RepeatableClusters>()},
    };
    AddFamily(scene, "Cluster", "skills/cluster", cards);
    AddBombs(scene);
}
