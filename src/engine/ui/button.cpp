/*
 * Moves a button's face in and out as it is pressed and flips a toggle's marks. Press, release and
 * disabling share one routine handle, and they stop what is running before they start another
 * routine or put the face back. The resting scale is held from the first press until the face is
 * restored, so a new press during the spring does not take a dented scale for the true one.
 */
#include "engine/ui/button.h"

namespace {

constexpr float kPressedScale = 0.94f;
constexpr float kDipSeconds = 0.05f;
constexpr float kSpringSeconds = 0.2f;

}  // namespace

void Button::OnPress(Vec2 /*point*/) {
    if (!face) return;
    if (!restingScale) restingScale = face->LocalScale();
    animation.Stop();
    animation = Start(ScaleFace(kPressedScale, kDipSeconds, Ease::OutQuad));
}

void Button::OnRelease() {
    if (!restingScale) return;
    animation.Stop();
    animation = Start(SpringBack());
}

void Button::OnTap() {
    OnClick();
}

void Button::OnDisabled() {
    animation.Stop();
    RestoreFace();
}

Routine Button::SpringBack() {
    co_await ScaleFace(1, kSpringSeconds, Ease::OutBack);
    RestoreFace();
}

// A routine rather than a tween, so that killing all tweens cannot leave a button dented.
Routine Button::ScaleFace(float to, float duration, Ease ease) {
    // Starts from the present factor, so a release halfway through the dip, at 0.97, springs back
    // from 0.97 without a jump.
    const float from = faceScale;
    for (float elapsed = 0; elapsed < duration && face;) {
        elapsed += Time::UnscaledDelta();
        faceScale = LerpUnclamped(from, to, Eased(ease, Clamp01(elapsed / duration)));
        face->SetLocalScale(*restingScale * faceScale);
        co_await NextFrame();
    }
}

void Button::RestoreFace() {
    if (restingScale && face) face->SetLocalScale(*restingScale);
    restingScale.reset();
    faceScale = 1;
}

void Toggle::SetOn(bool value) {
    // The flag and the marks change before the signal, so a listener that asks IsOn gets the new
    // value.
    const bool changed = std::exchange(on, value) != value;
    ShowMarks();
    if (changed) OnValueChanged(value);
}

void Toggle::OnTap() {
    SetOn(!on);
    Button::OnTap();
}

void Toggle::OnEnabled() {
    ShowMarks();
}

void Toggle::ShowMarks() {
    SetShown(onMark, on);
    SetShown(offMark, !on);
}
