/*
 * Swings the glow of the eye between 40 and 100 without end, a tween writing each value into the
 * material of the sprite found at the start.
 */
#include "bosses/boss_eye_material_animation.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kDimGlow = 40;
constexpr float kBrightGlow = 100;
constexpr float kPulseTime = 0.45f;
}  // namespace

void BossEyeMaterialAnimation::OnStarted() {
    const auto show = [eyes = Get<SpriteRenderer>()](float glow) { eyes->material.glow = glow; };
    Tweens::Value(this, kDimGlow, kBrightGlow, kPulseTime, show)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, Loop::Yoyo);
}
