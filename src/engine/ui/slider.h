#pragma once

#include "engine/ui/pointer_target.h"

class UiRect;

// A horizontal bar. Interactable, the player can drag it; otherwise it only shows progress, and takes no taps.
class Slider : public PointerTarget {
public:
    Signal<float> OnValueChanged;
    float minValue = 0;
    float maxValue = 1;
    Ref<UiRect> fill;    // stretched over the filled part of its parent
    Ref<UiRect> handle;  // anchored at the value within its parent

    float Value() const { return value; }
    void SetValue(float newValue);  // clamped; raises OnValueChanged if it changes
    Tween TweenTo(float target, float duration);

    bool TakesTaps() const override { return interactable; }
    void OnPress(Vec2 point) override { OnDrag(point); }
    bool WantsDrag(Vec2 /*direction*/) const override { return true; }
    void OnDrag(Vec2 point) override;

protected:
    void OnEnabled() override { Show(); }

private:
    void LateUpdate() override { Show(); }  // the limits may have changed
    void Show();

    float shownFraction = -1;
    float value = 0;
};
