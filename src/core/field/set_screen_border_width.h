#pragma once

#include "engine/scene/component.h"

class EdgeCollider;

// Fits the four edges of the field to the camera's view. Their objects stand at the origin.
class SetScreenBorderWidth : public Component {
public:
    Ref<EdgeCollider> leftCollider;
    Ref<EdgeCollider> rightCollider;
    Ref<EdgeCollider> deactivateCollider;  // the bottom
    Ref<EdgeCollider> topBorder;

private:
    void OnStarted() override;
};
