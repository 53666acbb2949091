/*
 * Moves a spike along its own up direction and lets it take a share of health from each breakable
 * it meets. Until Initiliaze runs, the spike stands still with its collider off.
 */
#include "breakables/enemies/mine_spike.h"

#include "breakables/targets.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "plane/bullets/bullet.h"

namespace {
constexpr float kRange = 15;  // from the middle of the screen
}  // namespace

void MineSpike::OnCreated() {
    if (auto collider = Get<Collider>()) collider->SetEnabled(false);
}

void MineSpike::Initiliaze() {
    hitcolliders.clear();
    moveEnabled = true;
    if (auto collider = Get<Collider>()) collider->SetEnabled(true);
}

void MineSpike::Update() {
    if (!moveEnabled) return;
    Object().Move(Object().Up() * (bulletSpeed * Time::Delta()));
    // Both sides are squared, which spares a root: the limit of 15 units is compared as 225.
    if (SquaredLength(Position()) > kRange * kRange) Object().Destroy();
}

void MineSpike::OnTriggerEnter(Collider& other) {
    if (other.GetLayer() != Layers::Breakable || IsAmong(hitcolliders, other)) return;
    // Remembered before the hit, so touching the same collider again does nothing.
    hitcolliders.push_back(other);
    if (auto target = other.Get<IHitable>()) target->HitByPercent(damagePercente);
}
