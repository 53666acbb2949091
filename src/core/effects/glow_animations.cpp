/*
 * Each component starts, once in OnStarted, an endless swing of one float of its picture's
 * material through Pulse, then chains its own easing and clock onto the result.
 */
#include "core/effects/glow_animations.h"

#include "core/effects/picture_of.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kFlickerLow = 40;
constexpr float kFlickerHigh = 95;
constexpr float kFlickerTime = 0.25f;
constexpr float kBrightestGlow = 100;

Tween Pulse(const Component& effect, float from, float to, float time, float Material::*property = &Material::glow) {
    Ref<Renderer> picture = PictureOf(effect);
    // The callers chain onto this empty tween without a check, so its setters must accept it.
    if (!picture) return {};
    // Yoyo makes `time` one way only: at 0.25 seconds the flicker's full cycle takes 0.5.
    return Tweens::Value(&effect, from, to, time, [=](float value) { picture->material.*property = value; })
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, Loop::Yoyo);
}

}  // namespace

void GlowAnimation::OnStarted() {
    if (overrideDefaultValues) {
        Pulse(*this, defaultIntensity, targetIntensity, time);
    } else {
        Pulse(*this, kFlickerLow, kFlickerHigh, kFlickerTime);
    }
}

void GlowAnimationWithIndepentTimeScale::OnStarted() {
    if (overrideDefaultValues) {
        Pulse(*this, defaultIntensity, targetIntensity, time).Unscaled();
    } else {
        Pulse(*this, 0, kBrightestGlow, time).SetEase(Ease::OutSine).Unscaled();
    }
}

void UIGlow::OnStarted() {
    Pulse(*this, 0, maxValue, frequence, GlowProperty).Unscaled(timeDepending);
}
