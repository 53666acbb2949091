/*
 * Times a plane's shots and launches each volley as a fan of pooled bullets. Update counts down at
 * the fire rate and calls BulletSpawn, which reads the stats once, places every bullet through
 * BulletHelper and then raises OnShot. The muzzle comes from the current skin, so a skin has to be
 * set through ChangeSkin before the first volley.
 */
#include "plane/control/plane_attack_controller.h"

#include "core/audio/audio_manager.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "liveops/tasks/task_manager.h"
#include "plane/bullets/bullet.h"
#include "plane/bullets/bullet_helper.h"
#include "plane/control/plane_attack_input_controller.h"
#include "plane/control/plane_controller.h"
#include "plane/skins/plane_skin.h"
#include "plane/skins/plane_skin_controller.h"
#include "plane/stats/plane_stat_controller.h"

namespace {
constexpr float kFanAngleStep = 3;
constexpr float kFanSpacing = 0.15f;
constexpr Vec3 kMuzzleOffset{0, -0.15f};
}  // namespace

void PlaneAttackController::OnCreated() {
    planeStatController = Get<PlaneStatController>();
    planeAttackInputController = Get<PlaneAttackInputController>();
    Get<PlaneSkinController>()->OnPlaneSkinChanged.Add(this, &PlaneAttackController::ChangeSkin);
}

void PlaneAttackController::OnStarted() {
    // Only the player's volleys count towards tasks; the opponent's controller does not listen for
    // the end of the run.
    if (!Get<PlaneController>()->IsPlayer()) return;
    auto game = GameManager::Instance();
    game->OnGameSuccess.Add(this, &PlaneAttackController::ReportVolleys);
    game->OnGameFail.Add(this, &PlaneAttackController::ReportVolleys);
}

void PlaneAttackController::Update() {
    if (!planeAttackInputController->attackEnabled || GameManager::Instance()->gameStatus != GameStatus::GAME) return;

    // The timer runs from 1 to 0 at the fire rate: a rate of 2 fires every half second. While the
    // trigger is up it stands still and keeps its progress.
    fireTime -= Time::Delta() * FireRate();
    if (fireTime > 0) return;
    // Starts over from 1 and drops any overshoot, so a slow frame still fires one volley at most.
    fireTime = 1;
    ++firedBulletCount;
    BulletSpawn();
}

void PlaneAttackController::BulletSpawn() {
    AudioManager::Instance()->PlaySound(ClipType::BulletSpawn, false, true);

    Vec3 origin = projectilePoint->Position();
    Quat aim = projectilePoint->Rotation();
    // The stats hold for the whole volley: they are read once for all its bullets.
    const Volley volley{.size = ProjectileCount(),
                        .damage = Damage(),
                        .speedMultiplier = BulletSpeedMultiplier(),
                        .sizeMultiplier = BulletSizeMultiplier()};
    for (int index = 0; index < volley.size; ++index) {
        auto slot = BulletHelper::SlotAt(index, origin, aim, kFanAngleStep, kFanSpacing, volley.size);
        FireBullet(slot.position, slot.rotation, volley);
    }
    OnShot();
}

void PlaneAttackController::FireBullet(Vec3 position, Quat rotation, const Volley& volley) {
    ObjectPooler::Instance()->SpawnFromPool("BulletMuzzle", position + kMuzzleOffset, rotation);

    Bullet& bullet = Bullet::Launch("Bullet", position, rotation, volley.damage, Object(), bulletEffectPrefabs);
    // Each bullet gets an equal share of the volley, 0.25 for four bullets, by which effects such
    // as FrostStrike scale their chance.
    bullet.changeMultilier = 1.0f / volley.size;
    // Worked out from the base speed, not the current one; otherwise the multiplier would pile up
    // each time the pool hands out the same bullet.
    bullet.bulletSpeed = bullet.baseBulletSpeed * volley.speedMultiplier;
    bullet.Object().SetLocalScale(volley.sizeMultiplier);
}

void PlaneAttackController::ChangeSkin(PlaneSkin& skin) {
    projectilePoint = skin.projectilePoint;
}

void PlaneAttackController::ReportVolleys() {
    TaskManager::Instance()->TaskProgress(TaskType::FIREBULLET, firedBulletCount);
}

float PlaneAttackController::Damage() const {
    return planeStatController->GetStat(StatType::DAMAGE);
}

float PlaneAttackController::FireRate() const {
    return planeStatController->GetStat(StatType::FIRERATE);
}

int PlaneAttackController::ProjectileCount() const {
    // Fractions are dropped: a stat of 2.9 still fires two bullets.
    return TruncateToInt(planeStatController->GetStat(StatType::PROJECTILECOUNT));
}

float PlaneAttackController::BulletSpeedMultiplier() const {
    return planeStatController->GetStat(StatType::BULLETSPEED);
}

float PlaneAttackController::BulletSizeMultiplier() const {
    return planeStatController->GetStat(StatType::BULLETSIZE);
}
