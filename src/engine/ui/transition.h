#pragma once

#include "engine/scene/component.h"

// Moves a panel in whenever its object is switched on, and out when it is hidden through `Hide`. It runs in real time,
// and owns the alpha of the object's CanvasGroup and the scale of `window`.
class Transition : public Component {
public:
    Ref<SceneObject> window;  // may be empty
    float startScale = 0.85f;

    // These work on any object: one without a Transition is simply switched.
    static void Show(SceneObject& object);
    static void Hide(SceneObject& object);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void MoveIn();
    void MoveOut();

    Tween motion;
};
