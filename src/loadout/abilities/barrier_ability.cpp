/*
 * Sets a barrier above the plane that bounces and damages what touches it. Its health is a number
 * of seconds: Update drains it with time, and OnTriggerEnter takes off more for each touch.
 * Contacts and the countdown are ignored until Initiliaze has supplied the plane.
 */
#include "loadout/abilities/barrier_ability.h"

#include "breakables/targets.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "loadout/abilities/ability_so.h"
#include "plane/stats/plane_stat_controller.h"

namespace {

constexpr float kAbovePlane = 0.5f;
constexpr float kGrowTime = 0.2f;
constexpr float kHardHitPercent = 0.4f;  // from level 1
constexpr float kBounceSpeed = 3.5f;
constexpr float kLifePerTouch = 2;

}  // namespace

void BarrierAbility::Use() {
    SceneObject& barrier = Instantiate(barrierPrefab, Position() + Vec3{0, kAbovePlane, 0});
    barrier.Get<Barrier>()->Initiliaze(Object().Parent());
}

void Barrier::Initiliaze(Ref<SceneObject> plane) {
    planeTransform = plane;
    initiliazed = true;
}

void Barrier::OnStarted() {
    Tweens::Scale(Object(), kScale, kGrowTime).SetEase(Ease::OutBack);
    int level = myAbilitySO->GetCurrentLevel();
    // Both start equal, so the gauge begins full. A barrier with 8 seconds that is touched twice
    // lasts 8 - 2 * 2 = 4.
    barrierHealth = maxHealth = myAbilitySO->abilityDurations.at(level);
    if (level > 0) hitPercent = kHardHitPercent;
}

void Barrier::Update() {
    if (!initiliazed) return;
    barrierHealth -= Time::Delta();
    // Clamped because a touch can push health below zero: 1 second left minus 2 gives -1.
    fillAmountImage->fillAmount = std::max(barrierHealth / maxHealth, 0.0f);
    if (barrierHealth <= 0) Object().Destroy();
}

void Barrier::OnTriggerEnter(Collider& other) {
    if (!initiliazed || other.GetLayer() != Layers::Breakable) return;
    Ref<IBouncable> bouncable = other.Object().Get<IBouncable>();
    // What cannot bounce is neither hit nor costs any life.
    if (!bouncable) return;
    bouncable->Bounce(Normalized(other.Position() - Position()) * kBounceSpeed);
    // The barrier is no child of the plane, so the plane may be gone; the bonus then counts as 0.
    // With a bonus of 0.25, a hitPercent of 0.4 becomes 0.5.
    float abilityDamage =
        planeTransform ? planeTransform->Get<PlaneStatController>()->GetStat(StatType::ABILITYDAMAGE) : 0;
    if (auto hitable = other.Object().Get<IHitable>()) hitable->HitByPercent(hitPercent * (1 + abilityDamage));
    barrierHealth -= kLifePerTouch;
}
