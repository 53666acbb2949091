/*
 * Switches a boss picture between its three looks through scale, tint and glow: upcoming applies
 * at once, current pulses endlessly, done eases to rest. Each look first makes sure Initialize has
 * run, then kills the tweens of the look before it, since an endless pulse would otherwise keep
 * writing over the new values. Without an Image, tint and glow are left alone.
 */
#include "modes/boss_rush/boss_stage_image.h"

#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

// Every picture carries its own material values, so no copy of a shared material is needed.
void VovazuvProtocolBossStageImageController::Initialize() {
    if (isInitialized) return;
    if (!image) image = Get<Image>();
    if (!image) {
        Log::Error("[BossStageImage] Image component not found!");
        return;
    }
    // Kept from before the first look touches the scale; read again during a pulse, it would take
    // in the enlarged size.
    originalScale = Object().LocalScale();
    isInitialized = true;
}

void VovazuvProtocolBossStageImageController::SetUpcoming() {
    Initialize();
    KillAllTweens();
    Object().SetLocalScale(originalScale * normalScale);
    SetMaterialColor(upcomingColor);
    SetMaterialGlow(upcomingGlowValue);
}

void VovazuvProtocolBossStageImageController::SetCurrent() {
    Initialize();
    KillAllTweens();
    if (!image) return;
    colorTween = Tweens::Field(*image, image->material.tint, currentColor, colorChangeDuration).SetEase(Ease::OutQuad);
    // The pulse swings between this start and the tween's target: with the default factors, 1 and
    // 1.3 times the original size.
    Object().SetLocalScale(originalScale * normalScale);
    scaleTween = Tweens::Scale(Object(), originalScale * currentScale, scaleAnimDuration)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(kForever, Loop::Yoyo);
    // With a peak of 1 the glow swings between 0.5 and 1.
    SetMaterialGlow(currentGlowValue * 0.5f);
    glowTween = Tweens::Field(*image, image->material.glow, currentGlowValue, glowAnimDuration)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(kForever, Loop::Yoyo);
}

void VovazuvProtocolBossStageImageController::SetDone() {
    Initialize();
    KillAllTweens();
    if (!image) return;
    scaleTween = Tweens::Scale(Object(), originalScale * normalScale, colorChangeDuration).SetEase(Ease::OutQuad);
    colorTween = Tweens::Field(*image, image->material.tint, doneColor, colorChangeDuration).SetEase(Ease::OutQuad);
    glowTween = Tweens::Field(*image, image->material.glow, doneGlowValue, colorChangeDuration).SetEase(Ease::OutQuad);
}

void VovazuvProtocolBossStageImageController::KillAllTweens() {
    glowTween.Kill();
    scaleTween.Kill();
    colorTween.Kill();
    Tweens::Kill(Object());
    if (image) Tweens::Kill(*image);
}

void VovazuvProtocolBossStageImageController::SetMaterialColor(Color color) {
    if (image) image->material.tint = color;
}

void VovazuvProtocolBossStageImageController::SetMaterialGlow(float glow) {
    if (image) image->material.glow = glow;
}
