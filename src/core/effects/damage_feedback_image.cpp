/*
 * Flashes an image whenever its object is enabled, then switches the object off again: either by
 * fading to kFlashAlpha and back, or by simply staying on for kPlainFlashTime.
 */
#include "core/effects/damage_feedback_image.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace {
constexpr float kPlainFlashTime = 0.2f;
constexpr float kFlashAlpha = 0.36f;
constexpr float kFadeTime = 0.15f;
}  // namespace

void DamageFeedbackImage::OnEnabled() {
    if (!fadeEffect || fadeEffectActive || !targetImage) {
        After(kPlainFlashTime, [this] { Object().SetActive(false); });
        return;
    }
    fadeEffectActive = true;
    Tweens::Fade(*targetImage, kFlashAlpha, kFadeTime).SetLoops(2, Loop::Yoyo).OnComplete(this, [this] {
        fadeEffectActive = false;
        Object().SetActive(false);
    });
}
