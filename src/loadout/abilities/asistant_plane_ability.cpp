/*
 * Places a wingman near the plane and lets it fire by itself until its time runs out. Use creates
 * it in the scene, not as a child of the plane, and Initiliaze then gives it the plane whose stats
 * and bullet effects it borrows. OnStarted sets its strength from the ability's level and starts
 * the firing loop, while Update counts down and destroys it.
 */
#include "loadout/abilities/asistant_plane_ability.h"

#include "core/pool/object_pooler.h"
#include "engine/tween/tweens.h"
#include "loadout/abilities/ability_so.h"
#include "plane/bullets/bullet.h"
#include "plane/bullets/bullet_helper.h"
#include "plane/control/plane_attack_controller.h"
#include "plane/stats/plane_stat_controller.h"

namespace {

constexpr Vec3 kAbovePlane{0, 0.2f, 0};
constexpr float kGrowTime = 0.2f;
constexpr float kFastFireRate = 0.2f;  // from level 2
constexpr float kStrongDamage = 1.3f;  // from level 1
constexpr float kAngleStep = 3;
constexpr float kSpacing = 0.15f;
constexpr Vec3 kMuzzleOffset{0, -0.15f, 0};

}  // namespace

void AsistantPlaneAbility::Use() {
    SceneObject& wingman = Instantiate(asistantPrefab, Position() + kAbovePlane);
    wingman.Get<AsistantPlane>()->Initiliaze(Object().Parent());
}

void AsistantPlane::Initiliaze(Ref<SceneObject> plane) {
    isInitiliazed = true;
    planeTransform = plane;
    planeStatController = plane->Get<PlaneStatController>();
}

void AsistantPlane::OnStarted() {
    Tweens::Scale(Object(), 1, kGrowTime).SetEase(Ease::OutBack);
    // Must be set before the routine starts, since FireRoutine ends as soon as it finds this
    // false.
    fireActive = true;
    Start(FireRoutine());
    int level = myAbilitySO->GetCurrentLevel();
    // Levels add up: level 0 keeps the defaults, level 1 hits 1.3 times as hard, and level 2 also
    // shortens the wait from 0.3 to 0.2 seconds.
    if (level > 1) fireRate = kFastFireRate;
    if (level > 0) damageFactor = kStrongDamage;
    asistantDuration = myAbilitySO->abilityDurations.at(level);
}

void AsistantPlane::Update() {
    if (!isInitiliazed) return;
    asistantDuration -= Time::Delta();
    if (asistantDuration > 0) return;
    fireActive = false;
    StopAllRoutines();
    Object().Destroy();
}

Routine AsistantPlane::FireRoutine() {
    while (fireActive) {
        co_await Seconds(fireRate);
        if (isInitiliazed) Fire();
    }
}

void AsistantPlane::Fire() {
    const PlaneStatController& stats = *planeStatController;
    // Stats are read at each shot, so changes during the wingman's life count. A DAMAGE of 10 with
    // factor 1.3 and ABILITYDAMAGE of 0.2 gives 10 * 1.3 * 1.2 = 15.6.
    float damage = stats.GetStat(StatType::DAMAGE) * damageFactor * (1 + stats.GetStat(StatType::ABILITYDAMAGE));
    auto slots = BulletHelper::CalculateBulletPointsAndRots(projectilePoint->Position(), projectilePoint->Rotation(),
                                                            kAngleStep, kSpacing, 1);
    for (const BulletHelper::Slot& slot : slots) {
        ObjectPooler::Instance()->SpawnFromPool("BulletMuzzle", slot.position + kMuzzleOffset, slot.rotation);
        Bullet& bullet = Bullet::Launch("Bullet", slot.position, slot.rotation, damage, planeTransform,
                                        planeTransform->Get<PlaneAttackController>()->bulletEffectPrefabs);
        // Shared out over the slots of this shot, so the multipliers add up to 1 however many
        // slots there are.
        bullet.changeMultilier = 1.0f / Count(slots);
        bullet.bulletSpeed = bullet.baseBulletSpeed * stats.GetStat(StatType::BULLETSPEED);
        bullet.Object().SetLocalScale(stats.GetStat(StatType::BULLETSIZE));
    }
}
