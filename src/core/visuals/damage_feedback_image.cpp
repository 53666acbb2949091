/*
 * Shows a hit for a moment and then switches its own object off, either after a plain wait or
 * after a fade.
 */
#include "core/visuals/damage_feedback_image.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace {
constexpr float kShowTime = 0.2f;
constexpr float kFadeTime = 0.15f;
constexpr float kPeakAlpha = 0.36f;
}  // namespace

void DamageFeedbackImage::OnEnabled() {
    if (!fadeEffect || fadeEffectActive) {
        After(kShowTime, [this] { Object().SetActive(false); });
        return;
    }
    fadeEffectActive = true;
    // Two yoyo loops go to the peak and back, so the flash lasts 0.3 seconds.
    Tweens::Fade(*targetImage, kPeakAlpha, kFadeTime).SetLoops(2, Loop::Yoyo).OnComplete(this, [this] {
        fadeEffectActive = false;
        Object().SetActive(false);
    });
}
