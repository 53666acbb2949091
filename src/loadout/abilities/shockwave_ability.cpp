/*
 * Sends one or two waves that push balls away and damage them. Use picks strength and number of
 * waves by level and schedules them; each Wave then calls the free function ShockWave, which needs
 * only a centre and numbers and no plane.
 */
#include "loadout/abilities/shockwave_ability.h"

#include <array>

#include "breakables/balls/brekable.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "loadout/abilities/ability_so.h"
#include "plane/stats/plane_stat_controller.h"

namespace {

// Both tables are indexed by level, 0 to 4, and must stay the same length.
constexpr std::array kPercents{0.15f, 0.175f, 0.175f, 0.225f, 0.225f};
constexpr std::array kWaves{1, 1, 1, 1, 2};
constexpr float kRadius = 6;
constexpr float kBounceSpeed = 4;
constexpr float kWaveInterval = 0.15f;

}  // namespace

void ShockWave(Vec3 center, float radius, float bounceSpeed, float percent) {
    for (const Ref<Collider>& found : Physics::OverlapCircle(center.Flat(), radius, Layers::Breakable)) {
        Ref<Brekable> ball = found->Object().Get<Brekable>();
        if (!ball) continue;
        ball->Bounce(Normalized(ball->Position() - center) * bounceSpeed);
        ball->HitByPercent(percent);
    }
    // Shown once per wave, even when no ball was in reach.
    ObjectPooler::Instance()->SpawnFromPool("DamageShockWave", center, RotationFromEuler({180, 0, 0}));
}

void ShockwaveAbility::Use() {
    int level = myAbilitySO->GetCurrentLevel();
    damagePercent = kPercents.at(level);
    shockWaveCount = kWaves.at(level);
    // At level 4 the delays are 0 and 0.15 seconds.
    for (int wave = 0; wave < shockWaveCount; ++wave) After(wave * kWaveInterval, [this] { Wave(); });
}

void ShockwaveAbility::Wave() {
    // Stat and position are read when the wave goes off, so a second wave starts from where the
    // plane is by then. At level 3 a stat of 0.2 gives 0.225 * 1.2 = 0.27.
    float abilityDamage = Object().Parent()->Get<PlaneStatController>()->GetStat(StatType::ABILITYDAMAGE);
    ShockWave(Position(), kRadius, kBounceSpeed, damagePercent * (1 + abilityDamage));
}
