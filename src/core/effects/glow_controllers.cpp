/*
 * Reads the image's colour and glow once at creation, so that later switches go back to those
 * values and not to whatever the image shows by then.
 */
#include "core/effects/glow_controllers.h"

#include "engine/ui/image.h"

namespace {
constexpr float kDisabledDarkening = 0.5f;
}  // namespace

void UIGlowController::OnCreated() {
    image = Get<Image>();
    if (!image) return;
    defaultColor = image->color;
    disabledColor = defaultColor.Darkened(kDisabledDarkening);
    defaultGlowIntensity = image->material.glow;
    defaultGlowAmount = image->material.glowGlobal;
}

void UIGlowController::Show(float intensity, float amount, Color color) {
    if (!image) return;
    image->material.glow = intensity;
    image->material.glowGlobal = amount;
    // With changeColor off, neither switch touches the colour.
    if (changeColor) image->color = color;
}

void MaterialGlowController::SetGlow(bool enabled) {
    if (Ref<Image> image = Get<Image>()) image->material.glowOn = enabled;
}
