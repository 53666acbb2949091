#pragma once

#include "engine/scene/component.h"

// The base of whatever steers a plane.
class PlaneMovementController : public Component {
public:
    bool movementLock = false;

    void LockMovement() { movementLock = true; }
    void UnlockMovement() { movementLock = false; }
    virtual void StopPlane() {}
};
