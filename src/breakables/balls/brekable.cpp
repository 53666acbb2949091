/*
 * Carries a ball through one life after another. A spawner's ball slides in as a kinematic body
 * and then turns dynamic, while a split's child starts moving at once; TakeDamage lowers the
 * health and calls the virtual Die at zero. Die here sets off the effects, the shards and the
 * split but leaves the object in play, so the kinds that build on it dispose of it themselves.
 * Disabling ends the life, by death or not: listeners are told and dropped, and the body and scale
 * go back to the values read in OnCreated.
 */
#include "breakables/balls/brekable.h"

#include "breakables/brekable_effect_controller.h"
#include "breakables/critical_hit.h"
#include "breakables/spawning/brekable_spawner.h"
#include "core/audio/audio_manager.h"
#include "core/events/event_bus.h"
#include "core/events/game_events.h"
#include "core/numbers/format_number.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/feedback_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "loadout/ultimates/ultimate_manager.h"

namespace {

constexpr float kMaxFallSpeed = 2;
constexpr float kOutOfPlayHeight = 10;
constexpr float kRollPerSpeed = 60;  // degrees for each unit travelled
constexpr float kInsideDarkening = 0.75f;
constexpr float kLingerTime = 0.05f;
constexpr float kShardTime = 0.1f;
constexpr float kShardShrinkTime = 0.3f;

constexpr float kFieldHalfWidth = 2.31f;
constexpr float kChildOffset = 0.5f;
constexpr float kChildSideSpeed = 2;
constexpr float kChildLaunchDelay = 0.05f;

}  // namespace

void Brekable::OnCreated() {
    rb = Get<Body>();
    authored.scale = Object().LocalScale();
    if (rb) {
        authored = {authored.scale,     rb->type,           rb->gravityScale,  rb->linearDamping,
                    rb->angularDamping, rb->freezePosition, rb->freezeRotation};
    }
    SortBySize();
}

// Smaller balls are drawn over larger ones.
void Brekable::SortBySize() {
    for (Ref<Renderer> renderer : Object().GetAllInChildren<Renderer>(Include::Inactive))
        renderer->sortingLayer = SortingLayerOf(breakableSizeType);
}

void Brekable::OnDisabled() {
    // Raised before the restore, so that a listener undoes its change on the ball as it still is,
    // and the template's values have the last word.
    OnLifeEnded();
    OnLifeEnded.Clear();
    OnDie.Clear();
    RestoreAuthoredState();
}

void Brekable::RestoreAuthoredState() {
    // A scale tween left running would write over the scale put back next.
    Tweens::Kill(Object());
    Object().SetLocalScale(authored.scale);
    velocityLock = false;
    if (!rb) return;
    rb->type = authored.bodyType;
    rb->gravityScale = authored.gravityScale;
    rb->linearDamping = authored.linearDamping;
    rb->angularDamping = authored.angularDamping;
    rb->freezePosition = authored.freezePosition;
    rb->freezeRotation = authored.freezeRotation;
}

void Brekable::Initiliaze(float health) {
    baseHealth = currentHealth = Clamp(health, 0, kMaxHealth);
    // A pooled ball may come back as DisposeShortly and PlayDestroyEffects left it, undrawn and
    // with its collider off; the restore does not cover these two.
    SetDrawn(true);
    healthBehind = false;
    ShowHealth();
    SetColliderEnabled(true);
    rb->velocity = {};
    rb->angularVelocity = 0;
}

void Brekable::InitiliazeRigidbody(Vec2 velocity, bool lockVelocity) {
    velocityLock = lockVelocity;
    canTakeHitVelocity = true;
    rb->type = BodyType::Dynamic;
    rb->velocity = velocity;
    // A velocity of (2, 0) gives -120 degrees a second, a velocity to the left a positive spin.
    rb->angularVelocity = -Sign(velocity.x) * kRollPerSpeed * Length(velocity);
}

void Brekable::InitiliazeFromSpawner(float health, float horizontalSpeed, Vec3 targetPos) {
    // A target at x = 1.5 with speed 2 sends the ball on at (-2, 0); a target at x = 0 sends it
    // right.
    BeginSlide(health, horizontalSpeed, targetPos, {targetPos.x > 0 ? -horizontalSpeed : horizontalSpeed, 0});
}

void Brekable::InitiliazeFromPVPSpawner(float health, Vec3 targetPos, Vec2 velocity) {
    BeginSlide(health, Length(velocity), targetPos, velocity);
}

void Brekable::BeginSlide(float health, float speed, Vec3 targetPos, Vec2 velocityAfter) {
    canTakeHitVelocity = false;
    Initiliaze(health);
    // Kinematic, so that gravity does not pull it off the straight way; InitiliazeRigidbody makes
    // it dynamic again at the end.
    rb->type = BodyType::Kinematic;
    initialHorizontalSpeed = speed;
    Start(Slide(targetPos, velocityAfter));
}

Routine Brekable::Slide(Vec3 targetPos, Vec2 velocityAfter) {
    // MoveTowards does not overstep, so the distance does come down to zero; the speed must be
    // above zero or the loop has no end.
    while (Distance(Position(), targetPos) >= 1e-5f) {
        Object().SetPosition(MoveTowards(Position(), targetPos, initialHorizontalSpeed * Time::Delta()));
        co_await NextFrame();
    }
    InitiliazeRigidbody(velocityAfter, true);
}

void Brekable::FixedUpdate() {
    if (velocityLock) {
        // Only the speed along gravity is capped: under positive gravity -5 becomes -2, while a
        // hop of +3 is kept.
        if (rb->gravityScale > 0) rb->velocity.y = std::max(rb->velocity.y, -kMaxFallSpeed);
        if (rb->gravityScale < 0) rb->velocity.y = std::min(rb->velocity.y, kMaxFallSpeed);
    }
    if (std::abs(Position().y) > kOutOfPlayHeight && breakableType != BreakableType::SNAKE) Dispose();
}

// The ball rolls, but its number stays readable.
void Brekable::LateUpdate() {
    ShowPendingHealth();
    if (healthText) healthText->Object().SetRotation({});
}

void Brekable::Bounce(Vec3 velocity) {
    if (canTakeHitVelocity) rb->velocity = velocity.Flat();
}

void Brekable::HitByPercent(float percent) {
    Hit(baseHealth * percent, {});
}

bool Brekable::TakeDamage(float damage, Ref<SceneObject> sender, bool critical) {
    // A ball already dead takes no more, so later hits in the same frame cannot kill it twice.
    if (currentHealth <= 0) return false;
    currentHealth = Clamp(currentHealth - damage, 0, baseHealth);
    ShowDamage({damage, critical}, Object(), sender);
    if (Ref<FeedbackPlayer> flash = Get<FeedbackPlayer>()) flash->Play();
    if (currentHealth > 0) {
        ShowHealthAfterHit();
        return false;
    }
    ShowHealth();  // its shards take the colour that it dies with
    healthBehind = false;
    Die(sender);
    return true;
}

void Brekable::ShowHealth() {
    healthText->text = FormatNumber::FormatLargeNumber(currentHealth);
    ShowHealthColor();
}

void Brekable::ShowPendingHealth() {
    if (!healthBehind) return;
    healthBehind = false;
    ShowHealth();
}

void Brekable::ShowHealthColor() {
    // A base health of 0 is allowed by Initiliaze and counts as full, which avoids dividing by
    // zero.
    const Color color = healthColorGradient.Evaluate(baseHealth > 0 ? currentHealth / baseHealth : 1);
    spriteRenderer->color = color;
    insideSpriteRenderer->color = color.Darkened(kInsideDarkening);
}

void Brekable::Die(Ref<SceneObject> sender) {
    EventBus::Publish(GameEvents::BallDestroyedEvent{breakableSizeType});
    PlayDestroyEffects();
    Shatter(sender);
    Split();
    OnDie();
    OnDie.Clear();
    UltimateManager::Instance()->DropPickupIfDue(Position());
}

void Brekable::PlayDestroyEffects() {
    SetColliderEnabled(false);
    BrekableSpawner::Instance()->brekableDestroyEffect->Play();
    AudioManager::Instance()->PlaySound(ClipType::BrekableBreak, true, false);
}

void Brekable::Shatter(Ref<SceneObject> sender) {
    ShowPendingHealth();  // the shards take the ring's colour
    BrekableEffectController::Instance()->Break(polygonColliderList, sender, Object(), kShardTime, kShardShrinkTime);
}

void Brekable::Split() {
    if (breakableSizeType == BreakableSizeType::SMALL) return;
    // Relies on the enum's values rising by one with the size: value 2 splits into two of value 1.
    const auto smaller = static_cast<BreakableSizeType>(static_cast<int>(breakableSizeType) - 1);
    SpawnChild(smaller, -1);
    SpawnChild(smaller, 1);
}

void Brekable::SpawnChild(BreakableSizeType size, float side) {
    const float reach = kFieldHalfWidth - RadiusOf(size);
    // Keeps the whole child inside the field: a radius of 0.225 gives a reach of 2.085, so a child
    // due at x = 2.2 starts at 2.085.
    const Vec3 position{Clamp(Position().x + side * kChildOffset, -reach, reach), Position().y};
    Ref<SceneObject> object = ObjectPooler::Instance()->SpawnFromPool(PoolTagOf(size), position);
    Ref<Brekable> child = object ? object->Get<Brekable>() : nullptr;
    if (!child) return;

    // After a death by damage currentHealth is 0, so the children go by the base: 100 gives two of
    // 50, and 1.5 gives two of 1.
    child->Initiliaze(std::max(1.0f, baseHealth / 2));
    // In the duel the direction of gravity says whose ball it is.
    if (GameManager::Instance()->gameType == GameType::PVP) child->rb->gravityScale = rb->gravityScale;
    const float hop = rb->gravityScale > 0 ? Random().Range(1.5f, 2) : Random().Range(-2.5f, -2);
    const Vec2 velocity{side * kChildSideSpeed, hop};
    child->rb->velocity = velocity;
    // The same velocity again after 0.05 s replaces whatever contacts have made of it, and adds
    // the spin and the fall cap.
    child->AfterInThisLife(kChildLaunchDelay, [child, velocity] { child->InitiliazeRigidbody(velocity, true); });
}

void Brekable::DisposeShortly() {
    // Its shards take its place at once; only its object lingers.
    SetDrawn(false);
    AfterInThisLife(kLingerTime, [this] { Dispose(); });
}

void Brekable::SetDrawn(bool drawn) {
    for (const Ref<Renderer>& renderer : Object().GetAllInChildren<Renderer>(Include::Inactive))
        renderer->SetEnabled(drawn);
}

void Brekable::Dispose() {
    // While the game quits there is no pool to go back to: a boss's Kill still clears its balls away then.
    if (const Ref<ObjectPooler> pooler = ObjectPooler::Instance(); pooler && !poolTag.empty()) {
        pooler->ReturnToPool(poolTag, Object());
    } else {
        Object().Destroy();
    }
}

void Brekable::SetColliderEnabled(bool enable) {
    Get<Collider>()->SetEnabled(enable);
}

Tween Brekable::AfterInThisLife(float seconds, Action call) {
    // Taken now, at the call, and tested when the time is up; taken later, it would stand for the
    // ball's next life.
    return After(seconds, [life = Lifetime(Object()), call = std::move(call)] {
        if (life) call();
    });
}
