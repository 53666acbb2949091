#pragma once

#include "engine/scene/component.h"

// A hand that follows the pointer, for recordings. The H key shows and hides it.
class Hand : public Component {
public:
    float speed = 3;
    Ref<SceneObject> handTransform;

private:
    void OnStarted() override;
    void Update() override;
};
