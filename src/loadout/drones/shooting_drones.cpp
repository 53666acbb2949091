/*
 * Fires the bullets of the shotgun and sniper drones and handles what a shotgun shell hits. Each
 * drone copies its level's row into its fields, and its routine passes them to a free firing
 * function at every cooldown. Those functions take their firing slots from BulletHelper and send
 * each through FireOne, so they need no drone and serve other callers too.
 */
#include "loadout/drones/shooting_drones.h"

#include <array>

#include "breakables/targets.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "plane/bullets/bullet_helper.h"

namespace {

struct ShotgunLevel {
    float damageMultiplier, cooldown;
    int bulletCount;
    float forceValue;
};
constexpr std::array<ShotgunLevel, 5> kShotgunLevels{
    {{1, 5, 3, 1.5f}, {1, 5, 5, 1.5f}, {1, 5, 5, 2}, {1.5f, 5, 5, 2}, {2, 3, 7, 2.5f}}};

struct SniperLevel {
    float damageMultiplier, cooldown;
    int bulletCount;
};
constexpr std::array<SniperLevel, 5> kSniperLevels{
    {{2, 2, 1}, {2.25f, 1.75f, 1}, {2.5f, 1.5f, 1}, {2.75f, 1.25f, 1}, {3, 1, 2}}};

constexpr Vec3 kMuzzleOffset{0, -0.15f, 0};
constexpr float kShotgunAngleStep = 7;
constexpr float kShotgunSpacing = 0.15f;
constexpr float kSniperAngleStep = 1.5f;
constexpr float kSniperSpacing = 0.1f;

// Shows the muzzle effect and launches one bullet for a slot. Speed, range flag and scale are set
// on every shot, since a pooled bullet may still carry those of its last use.
Bullet& FireOne(const char* muzzleTag, const char* bulletTag, const BulletHelper::Slot& slot, const DroneShot& shot) {
    ObjectPooler::Instance()->SpawnFromPool(muzzleTag, slot.position + kMuzzleOffset, slot.rotation);
    Bullet& bullet = Bullet::Launch(bulletTag, slot.position, slot.rotation, shot.damage, shot.owner);
    bullet.bulletSpeed = bullet.baseBulletSpeed;
    bullet.overrideOutOfScene = shot.keepFlying;
    bullet.Object().SetLocalScale(shot.scale);
    return bullet;
}

}  // namespace

void FireShotgunFan(const SceneObject& firePoint, int bulletCount, float force, const DroneShot& shot) {
    auto slots = BulletHelper::CalculateBulletPointsAndRots(firePoint.Position(), firePoint.Rotation(),
                                                            kShotgunAngleStep, kShotgunSpacing, bulletCount);
    for (const BulletHelper::Slot& slot : slots) {
        // The cast is unchecked, so what is pooled under this tag must be a ShotgunBullet.
        auto& shell = static_cast<ShotgunBullet&>(FireOne("ShotgunMuzzle", ShotgunBullet::kPoolTag, slot, shot));
        shell.pushForce = force;
    }
}

void FireSniperShots(const SceneObject& firePoint, int bulletCount, const std::optional<ComponentType>& piercing,
                     const DroneShot& shot) {
    auto slots = BulletHelper::CalculateBulletPointsAndRots(firePoint.Position(), firePoint.Rotation(),
                                                            kSniperAngleStep, kSniperSpacing, bulletCount);
    for (const BulletHelper::Slot& slot : slots) {
        Bullet& bullet = FireOne("SniperBulletMuzzle", "SniperBullet", slot, shot);
        // A reused bullet's trail would otherwise draw a streak from where it last was.
        if (auto trail = bullet.Object().GetInChildren<TrailRenderer>()) trail->Clear();
        if (piercing) bullet.Object().Add(*piercing);
    }
}

void ShotgunDrone::GetCurrentData(int level) {
    // Levels run from 0 to 4; a negative one changes nothing and a higher one throws.
    if (level < 0) return;
    const ShotgunLevel& values = kShotgunLevels.at(level);
    damageMultiplier = values.damageMultiplier;
    cooldown = values.cooldown;
    bulletCount = values.bulletCount;
    forceValue = values.forceValue;
}

Routine ShotgunDrone::BehaviourRoutine() {
    return EveryCoolDown(
        [this] {
            // Damage, count and force are read at the moment of firing, so a new level counts from
            // the next shot.
            FireShotgunFan(*firePoint, bulletCount, forceValue, {Damage(), planeTransform});
        },
        [this] { return TotalCoolDown(); });
}

void SniperDrone::GetCurrentData(int level) {
    if (level < 0) return;
    const SniperLevel& values = kSniperLevels.at(level);
    damageMultiplier = values.damageMultiplier;
    cooldown = values.cooldown;
    bulletCount = values.bulletCount;
}

Routine SniperDrone::BehaviourRoutine() {
    return EveryCoolDown(
        [this] {
            FireSniperShots(*firePoint, bulletCount, infinitePiercingBulletEffect, {Damage(), planeTransform});
        },
        [this] { return TotalCoolDown(); });
}

void ShotgunBullet::Hit(Collider& other) {
    if (other.GetLayer() == Layers::Breakable) {
        // A target that RecordHit turns down gets neither push nor damage.
        if (!RecordHit(other)) return;
        if (auto bouncable = other.Object().Get<IBouncable>()) {
            // The push points from the shell to the target, not along the flight path. A target
            // that can't bounce still takes the damage below.
            bouncable->Bounce(Normalized(other.Position() - Position()) * pushForce);
        }
        HitDamage(other);
    } else if (other.GetLayer() == Layers::BulletDestroyer) {
        SpawnHitParticle();
        ReturnToPool();
    }
}
