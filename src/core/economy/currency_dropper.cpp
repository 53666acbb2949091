/*
 * Carries one Grant through a pickup's life. Initialize dresses and throws the pooled object, a
 * timer calls TakeCurrency, which sends it to its counter, and the end of that flight calls
 * GainCurrency, which returns it to the pool and pays. The Grant must have been promised
 * beforehand, because paying takes it off what is owed.
 */
#include "core/economy/currency_dropper.h"

#include "core/layers.h"
#include "core/pool/object_pooler.h"
#include "core/ui/ui_manager.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float kSpinPerSpeed = 60;
constexpr float kArrivalScale = 0.3f;
// Slightly shorter than the flight, so the shrinking is over when the object goes back to the
// pool.
constexpr float kShrinkTime = 0.34f;
constexpr float kFlightTime = 0.35f;

float TumbleTime(ItemType type) {
    return type == ItemType::BossCell ? Random().Range(1.5f, 2) : Random().Range(0.9f, 1.5f);
}

}  // namespace

void CurrencyDropper::Initialize(Grant newGrant, bool sortingOnCanvas) {
    grant = newGrant;
    // The last flight left a reused pickup shrunk to kArrivalScale.
    Object().SetLocalScale(1);

    const Ref<SpriteRenderer>& shown = currencyVisuals.at(static_cast<int>(grant.type));
    shown->sortingLayer = sortingOnCanvas ? SortingLayers::Canvas : SortingLayers::DamageNumber;
    for (const Ref<SpriteRenderer>& visual : currencyVisuals) SetShown(visual, visual == shown);

    Throw();
    After(TumbleTime(grant.type), [this] { TakeCurrency(); });
}

void CurrencyDropper::Throw() {
    float x = VisualRandom().Range(-1, 1);
    float y = VisualRandom().Range(0.5f, 1.5f);
    rb->velocity = {x, y};
    // Spins against the sideways direction, faster for a harder throw: a velocity of (0.6, 0.8)
    // has length 1 and gives -60.
    rb->angularVelocity = -Sign(x) * kSpinPerSpeed * Length(rb->velocity);
}

void CurrencyDropper::TakeCurrency() {
    // A second call would start a second flight, and with it a second payment.
    if (isTaken) return;
    isTaken = true;
    // Stops the throw and the fall, which would otherwise pull against the tween.
    rb->velocity = {};
    rb->gravityScale = 0;

    Vec3 counter = UIManager::Instance()->CounterOf(grant.type)->Position();
    Tweens::Scale(Object(), kArrivalScale, kShrinkTime).SetEase(Ease::InBack);
    Tweens::Move(Object(), counter, kFlightTime).SetEase(Ease::InBack).OnComplete(this, [this] { GainCurrency(); });
}

void CurrencyDropper::GainCurrency() {
    // A copy: a listener of the payment may be handed this very pickup for a grant of its own.
    Grant arrived = grant;
    ObjectPooler::Instance()->ReturnToPool(kPoolTag, Object());
    // Paying is what clears the promise. A pickup that never gets this far stays owed in the save,
    // to be paid from CurrencyDropManager's leftovers.
    arrived.Pay();
}

// Undoes TakeCurrency for the next use. With isTaken still set, the next TakeCurrency would return
// at once and its grant would never be paid.
void CurrencyDropper::OnDisabled() {
    isTaken = false;
    rb->gravityScale = kGravityScale;
}
