#pragma once

#include "engine/scene/component.h"

// The body of a MissileDrone. It waits switched off on the plane; shown, it lets go and trails after it.
class MissileDroneVisual : public Component {
public:
    Vec3 localOffset;
    float smoothTime = 0.1f;

private:
    void OnStarted() override;
    void LateUpdate() override;

    Ref<SceneObject> target;
    Vec3 currentVelocity;
};
