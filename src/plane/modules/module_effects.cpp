/*
 * Turns hits, stage changes and elapsed time into stat boosts or an extra ball. The effects find
 * the stat and health controllers through their own object, so they must be added to the plane
 * itself.
 */
#include "plane/modules/module_effects.h"

#include "breakables/spawning/brekable_spawner.h"
#include "plane/health/plane_health_controller.h"
#include "plane/stats/plane_stat_controller.h"

namespace {

constexpr float kBoost = 0.5f;
constexpr float kBurstChargeTime = 15;
constexpr float kBurstTime = 3;
constexpr float kBurstRestTime = 5;
constexpr float kRevengeTime = 5;
constexpr float kLastHeartBoost = 0.1f;

void BoostWhenHit(PlaneEffect& effect, StatType statType) {
    Ref<PlaneStatController> stats = effect.Get<PlaneStatController>();
    // OnTakeDamage is raised only when a heart is left, so the fatal hit gives no boost.
    effect.Get<PlaneHealthController>()->OnTakeDamage.Add(
        &effect, [stats, statType] { stats->ChangeStatTemporary(statType, kBoost, kRevengeTime); });
}

}  // namespace

void BossReaperLevel5Effect::OnStarted() {
    BrekableSpawner::Instance()->OnStageChanged.Add(this, [] { BrekableSpawner::Instance()->SpawnSpinnerBall(); });
}

void RapidBlasterBurstMode::Update() {
    if (!canTime) return;
    burstModeTimer += Time::Delta();
    if (burstModeTimer < kBurstChargeTime) return;

    burstModeTimer = 0;
    canTime = false;
    Get<PlaneStatController>()->ChangeStatTemporary(StatType::FIRERATE, kBoost, kBurstTime);
    // The rest counts from the start of the burst, not its end: 5 seconds of rest and 15 of
    // charging put bursts about 20 seconds apart.
    After(kBurstRestTime, [this] { canTime = true; });
}

void RapidBlasterLevel4Effect::OnCreated() {
    BoostWhenHit(*this, StatType::FIRERATE);
}

void TitanArmorLevel3Effect::OnCreated() {
    BoostWhenHit(*this, StatType::DAMAGE);
}

void TitanArmorLevel4Effect::OnCreated() {
    Get<PlaneHealthController>()->OnTakeDamage.Add(this, &TitanArmorLevel4Effect::OnTakeDamage);
}

void TitanArmorLevel4Effect::OnTakeDamage() {
    // The lost heart is already taken off, so 1 means the last one. The flag keeps the boost from
    // being given again when hearts are regained and lost once more.
    if (effected || Get<PlaneHealthController>()->currentHealth > 1) return;
    effected = true;
    Get<PlaneStatController>()->MultiplierChangeStat(StatType::DAMAGE, kLastHeartBoost);
}
