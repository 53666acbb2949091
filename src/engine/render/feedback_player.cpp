/*
 * Starts a flash, a camera shake, a swell of scale, particles and a sound together. The flash and
 * the swell then run on two counters that each update lowers from 1 to 0 and writes into materials
 * and the target's scale.
 */
#include "engine/render/feedback_player.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"

void FeedbackPlayer::Play() {
    if (IsLive()) {
        flashLeft = punchLeft = 1;
        ShowFlash();
    }
    if (shake.strength > 0)
        if (const Ref<Camera> camera = Camera::Main()) camera->Shake(shake.strength, shake.duration);
    for (const Ref<ParticleSystem>& system : particles)
        if (system) system->Play();
    if (sound) sound();
}

// In real time, so that nothing stays white or swollen behind a pause.
void FeedbackPlayer::Update() {
    const auto fade = [](float left, float duration) {
        return duration > 0 ? std::max(0.0f, left - Time::UnscaledDelta() / duration) : 0;
    };
    if (flashLeft > 0) {
        flashLeft = fade(flashLeft, flash.duration);
        ShowFlash();
    }
    if (punchLeft > 0) {
        punchLeft = fade(punchLeft, punch.duration);
        ShowPunch();
    }
}

void FeedbackPlayer::OnDisabled() {
    // The counter is zeroed before showing, so this last write takes the hit colour's blend back
    // to 0.
    if (std::exchange(flashLeft, 0) > 0) ShowFlash();
    if (std::exchange(punchLeft, 0) > 0) ShowPunch();
}

void FeedbackPlayer::ShowFlash() {
    for (const Ref<Renderer>& renderer : flash.renderers) {
        if (!renderer) continue;
        renderer->material.hitColor = flash.color;
        renderer->material.hitBlend = flash.strength * flashLeft;
    }
}

void FeedbackPlayer::ShowPunch() {
    if (!punch.target) return;
    // A scale that somebody else has set meanwhile is the one to come back to.
    if (punch.target->LocalScale() != punchedScale) restingScale = punch.target->LocalScale();
    // Zero at both ends, so the scale starts and finishes at rest; it peaks at punchLeft 0.71,
    // after about 29% of the duration.
    const float swell = std::sin(kPi * punchLeft * punchLeft);
    punchedScale = restingScale * (1 + punch.amount * swell);
    punch.target->SetLocalScale(*punchedScale);
}
