#pragma once

#include <optional>

#include "engine/ui/pointer_target.h"

// A tappable rectangle. Its `face` dips while it is pressed, and is drawn dim and grey while the button itself is not
// interactable; the object's own scale and colours stay free for the game.
class Button : public PointerTarget {
public:
    Signal<> OnClick;
    Ref<SceneObject> face;
    bool dimsWhenDisabled = true;

    void OnPress(Vec2 point) override;
    void OnRelease() override;
    void OnTap() override;

protected:
    void OnDisabled() override;

private:
    Routine SpringBack();
    Routine ScaleFace(float to, float duration, Ease ease);
    void RestoreFace();

    RoutineHandle animation;
    std::optional<Vec3> restingScale;  // of the face, while it is out of shape
    float faceScale = 1;
};

// A button that flips between on and off.
class Toggle : public Button {
public:
    Signal<bool> OnValueChanged;
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;

    bool IsOn() const { return on; }
    void SetOn(bool value);  // raises OnValueChanged if it changes

    void OnTap() override;

protected:
    void OnEnabled() override;

private:
    void ShowMarks();

    bool on = false;
};
