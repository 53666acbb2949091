/*
 * Moves image settings either by adding to them in each Update, wrapped to stay in range, or by a
 * pair of looping tweens that live from OnEnabled to OnDisabled.
 */
#include "core/effects/image_animations.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace {
constexpr float kFullTurn = 360;
constexpr float kShortestBreath = 0.0001f;
}  // namespace

void UISelectImageEffect::OnStarted() {
    image = Get<Image>();
}

void UISelectImageEffect::Update() {
    value += Time::UnscaledDelta() * speed;
    // One correction is enough for steps below a full turn: 358 + 5 gives 363, then 3.
    if (value < 0) value += kFullTurn;
    if (value > kFullTurn) value -= kFullTurn;
    if (image) image->material.radialStartAngle = value;
}

void PixelPerUnitAnimation::OnCreated() {
    image = Get<Image>();
    if (image) _baseColor = image->color;
}

void PixelPerUnitAnimation::OnEnabled() {
    if (!image) return;
    // Drops older tweens and restores the colour first, so that the new tint starts from
    // _baseColor.
    Rest();
    image->pixelsPerUnitMultiplier = std::max(0.0f, std::min(minMultiplier, maxMultiplier));
    float thinnest = std::max({0.0f, minMultiplier, maxMultiplier});
    borderTween = Tweens::Field(*image, image->pixelsPerUnitMultiplier, thinnest, std::max(duration, kShortestBreath))
                      .SetEase(ease);
    colorTween = Tweens::Tint(*image, targetColor, duration).SetEase(Ease::InOutSine);
    for (Tween tween : {borderTween, colorTween}) tween.SetLoops(kForever, Loop::Yoyo).Unscaled(ignoreTimeScale);
}

void PixelPerUnitAnimation::Rest() {
    borderTween.Kill();
    colorTween.Kill();
    if (image) image->color = _baseColor;
}

void BackgroundMovement::Update() {
    if (!patternImage) return;
    Vec2& offset = patternImage->material.offset;
    // fract also wraps negative speeds: -0.1 becomes 0.9.
    offset = glm::fract(offset + Vec2(xSpeed, ySpeed) * Time::Delta());
}
