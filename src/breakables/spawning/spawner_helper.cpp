/*
 * Chooses entry points at the side edges and measures the player's firepower from the live upgrade
 * and stat controllers, so both must exist before a spawner asks for it.
 */
#include "breakables/spawning/spawner_helper.h"

#include "engine/math/random.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

namespace {
constexpr float kBaseFireRate = 2.8f;
}

Vec3 SpawnerHelper::RandomSpawnPosition(BreakableSizeType breakableSizeType) const {
    const float y = Random().Range(minY, maxY);
    // Adding the radius starts the whole ball beyond the edge.
    const float x = with + RadiusOf(breakableSizeType);
    return {Random().Int(0, 2) == 1 ? x : -x, y};
}

float SpawnerHelper::CalculatePlayerDamagerPerSec() const {
    const PlaneUpgradeControllerABV& upgrades = *PlaneUpgradeControllerABV::Instance();
    const PlaneStatController& stats = *PlaneLocator::Instance()->playerStatController;
    // A bought bonus of 1.4 gives (1.4 + 2.8) / 2.8 = 1.5; with no level bought the factor is 1.
    const float fireRateFactor =
        upgrades.PlaneFireRateLevel() > 0 ? (upgrades.PlaneFireRate() + kBaseFireRate) / kBaseFireRate : 1;
    return fireRateFactor * stats.GetStat(StatType::DAMAGE) * stats.GetStat(StatType::PROJECTILECOUNT);
}

Vec3 EntryTarget(Vec3 spawnPosition, BreakableSizeType size) {
    return spawnPosition + (spawnPosition.x > 0 ? kLeft : kRight) * (2 * RadiusOf(size));
}
