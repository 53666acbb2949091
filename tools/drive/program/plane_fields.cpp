// What `state` and `find` tell of the player's plane and of projectiles.
#include "drive/program/ops.h"
#include "plane/bullets/bullet.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_health_controller.h"
#include "plane/stats/plane_stat_controller.h"

namespace {

void AddPlane(Json& state) {
    auto locator = Scenes::Find<PlaneLocator>();
    // With no plane in the scene, the answer has neither "hearts" nor "stats", so a client must
    // treat both as optional.
    if (!locator) return;

    Json stats = Json::Object();
    for (const Stat& stat : locator->playerStatController->stats) {
        // The list only tells which stats there are; each value is asked of the controller by
        // type.
        stats.Set(StatId(stat.statType), locator->playerStatController->GetStat(stat.statType));
    }
    state.Set("hearts", locator->playerPlaneTransform->Get<PlaneHealthController>()->currentHealth);
    state.Set("stats", std::move(stats));
}

void AddDamage(Component& component, Json& fields) {
    // The cast tests the real type, so classes derived from Bullet get "damage" too.
    if (auto* bullet = dynamic_cast<Bullet*>(&component)) fields.Set("damage", bullet->damage);
}

const Ops::StateFields kState(AddPlane);
const Ops::ComponentFields kFields(AddDamage);

}  // namespace
