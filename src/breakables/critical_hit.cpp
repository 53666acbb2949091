/*
 * Rolls the player's critical chance for a hit and shows the resulting number on the field.
 */
#include "breakables/critical_hit.h"

#include "core/numbers/damage_number_manager.h"
#include "engine/math/random.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"

namespace {
constexpr Vec3 kNumberOffset{0, -0.4f};
}

RolledHit RollCritical(float damage) {
    const PlaneStatController& stats = *PlaneLocator::Instance()->playerStatController;
    const float chance = stats.GetStat(StatType::CRITICALCHANCE);
    // Without the test for a chance above 0, a roll of exactly 0 would be critical even at no
    // chance. With chance 0.2, critical damage 2 and a roll of 0.15, a hit of 10 becomes 20.
    if (chance > 0 && Random().Value() <= chance) return {damage * stats.GetStat(StatType::CRITICALDAMAGE), true};
    return {damage, false};
}

void ShowDamage(RolledHit hit, const SceneObject& target, Ref<SceneObject> sender) {
    const Vec3 position = sender ? sender->Position() : target.Position() + kNumberOffset;
    DamageNumberManager::Instance()->SpawnText(position, hit.damage, hit.critical, false);
}
