/*
 * Freezes a ball on top of what FrozenEffect does to its body: it shows the ice and applies the
 * frost upgrades of the plane that fired. Initiliaze freezes at once or waits for a kinematic ball
 * to be released, and OnDie may pass damage on to neighbours. Thawing and disabling both end in
 * ResetValues.
 */
#include "plane/frost/brekable_frozen_effect.h"

#include "bosses/boss.h"
#include "breakables/balls/brekable.h"
#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "liveops/tasks/task_manager.h"
#include "skills/frost/frost_markers.h"

namespace {
constexpr float kBiteChance = 0.5f;
constexpr float kBiteDamage = 0.1f;  // of the full health
constexpr float kBrittleness = 0.5f;
constexpr float kShatterChance = 0.5f;
constexpr float kShatterRadius = 2;
constexpr float kShatterDamage = 0.05f;
constexpr int kShatterLimit = 64;
}  // namespace

void BrekableFrozenEffect::Initiliaze(float frozenTime, Ref<SceneObject> plane) {
    brekable = Get<Brekable>();
    if (!brekable) return;

    if (rb->type == BodyType::Kinematic) {
        brekable->initialHorizontalSpeed *= 0.5f;
        // The frozen time starts only after the slide. If the ball is disabled while waiting, the
        // routine stops and isFrozen is still false, so the body is left alone.
        Start(FreezeAfterSlide(frozenTime, plane));
        return;
    }
    Freeze(frozenTime, plane);
    ++TaskManager::Instance()->frozenBallCount;
}

Routine BrekableFrozenEffect::FreezeAfterSlide(float frozenTime, Ref<SceneObject> plane) {
    co_await Until([&] { return rb && rb->type != BodyType::Kinematic; });
    Freeze(frozenTime, plane);
}

void BrekableFrozenEffect::Freeze(float frozenTime, Ref<SceneObject> plane) {
    FrozenEffect::Initiliaze(frozenTime, plane);
    ShowIce(true);
    // Holds for as long as the freeze does; ResetValues sets it back to 0.
    if (plane->Has<AbsoluteZero>()) brekable->extraDamage = kBrittleness;
    if (plane->Has<FrostBite>() && Random().Value() <= kBiteChance) brekable->HitByPercent(kBiteDamage);
    brekable->OnDie.Add(this, &BrekableFrozenEffect::OnDie);
}

void BrekableFrozenEffect::OnDie() {
    if (!planeTransform || !planeTransform->Has<Shatter>() || Random().Value() > kShatterChance) return;

    // A list of its own, since a neighbour that dies of this may shatter in turn.
    std::vector<Ref<Collider>> neighbours;
    Physics::OverlapCircle(Position().Flat(), kShatterRadius, Layers::Breakable, neighbours, kShatterLimit);
    for (const Ref<Collider>& neighbour : neighbours) {
        // Leaves out the dying ball itself, bosses, and neighbours that have gone since the
        // search, perhaps through an earlier hit of this loop.
        if (!neighbour || &neighbour->Object() == &Object() || neighbour->Get<Boss>()) continue;
        if (auto target = neighbour->Get<IHitable>()) target->HitByPercent(kShatterDamage);
    }
    ObjectPooler::Instance()->SpawnFromPool("FrostExp", Position());
}

void BrekableFrozenEffect::ResetValues() {
    ShowIce(false);
    if (brekable) brekable->extraDamage = 0;
    // Comes last because the base takes this component off the ball.
    FrozenEffect::ResetValues();
}

void BrekableFrozenEffect::OnDisabled() {
    // The base calls ResetValues, which is overridden here, so the ice and the extra damage go as
    // well.
    FrozenEffect::OnDisabled();
    if (brekable) brekable->OnDie.RemoveAll(this);
}

void BrekableFrozenEffect::ShowIce(bool shown) {
    // Hidden ice is inactive, and a search without Include::Inactive would not find it to show it
    // again.
    SetShown(Object().GetInChildren<IceSprite>(Include::Inactive), shown);
}
