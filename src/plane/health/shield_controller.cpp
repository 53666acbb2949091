/*
 * Recharges a shield by timer and switches its bubble on and off. Opening raises the flags at once
 * and fades the bubble in; a break fades it out, pushes nearby balls away and lowers the flags a
 * moment later. PlaneColliderController decides by its own copy of the flag whether a hit comes
 * here, so SetShielded must stay the one place that changes either.
 */
#include "plane/health/shield_controller.h"

#include "core/audio/audio_manager.h"
#include "core/layers.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/feedback_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "plane/health/bloom_flash.h"
#include "plane/health/plane_collider_controller.h"

namespace {
constexpr Color kOpenTint{0, 0, 1, 1};
constexpr float kFadeTime = 0.2f;
constexpr float kBreakDelay = 0.1f;
constexpr float kBreakBlinkTime = 1.5f;
constexpr float kPushRadius = 2;
constexpr float kPushSpeed = 2;
}  // namespace

void ShieldController::OnStarted() {
    WarnIfBloomMissing(volume);
}

void ShieldController::Update() {
    // The timer stands still while the shield is up, so recharging goes on only after BreakDelay
    // has lowered it.
    if (activeThreshold <= 0 || shieldActive) return;
    timer += Time::Delta();
    if (timer > activeThreshold) {
        OpenShield();
        timer = 0;
    }
}

void ShieldController::OpenShield() {
    SetShielded(true);
    SetShown(shield, true);

    SpriteRenderer& bubble = *shield->Get<SpriteRenderer>();
    // A fade-out from the last break may still be running, and its completion would hide the
    // bubble just shown.
    Tweens::Kill(bubble);
    bubble.color.a = 0;
    Tweens::Fade(bubble, 1, kFadeTime);

    AudioManager::Instance()->PlaySound(ClipType::ShieldActivated, false, false);
    shieldOnEffect->Play();
    FlashBloom(volume, kOpenTint);
}

void ShieldController::ShieldBreak() {
    Start(BreakDelay());
    Tweens::Fade(*shield->Get<SpriteRenderer>(), 0, kFadeTime).OnComplete(this, [this] { SetShown(shield, false); });
    PushBallsAway();
    AudioManager::Instance()->PlaySound(ClipType::ShieldBreak, false, false);
    shieldOffEffect->Play();
}

Routine ShieldController::BreakDelay() {
    co_await Seconds(kBreakDelay);
    SetShielded(false);
    // The blink switches the skin's collider off as the shield goes, so a ball still touching the
    // plane does not cost a heart next.
    Get<PlaneColliderController>()->TakeDamageVisualFeedback(kBreakBlinkTime);
}

void ShieldController::SetShielded(bool shielded) {
    shieldActive = shielded;
    OnShieldActive(shielded);
    Get<PlaneColliderController>()->shieldActivated = shielded;
    shield->Get<Collider>()->SetEnabled(shielded);
}

void ShieldController::PushBallsAway() {
    for (const Ref<Collider>& collider : Physics::OverlapCircle(Position().Flat(), kPushRadius, Layers::Breakable)) {
        // Nothing would ever stop a kinematic body, such as a boss.
        Ref<Body> body = collider->AttachedBody();
        if (!body || body->type != BodyType::Dynamic) continue;
        // This replaces the old velocity, so a ball on its way in turns straight outward.
        body->velocity = Normalized(collider->Position() - Position()).Flat() * kPushSpeed;
    }
}
