#pragma once

#include "plane/control/plane_movement_controller.h"

// Steers by dragging: the plane moves by the finger's movement, not to the finger, and lifts clear of it at each press.
class PlayerMovementController : public PlaneMovementController {
public:
    float sensivity = 1;
    float verticalOffset = 1;

    void StopPlane() override;

private:
    void OnStarted() override;
    void Update() override;

    void Press(Vec3 finger);
    void Hold(Vec3 finger);
    void Release();
    void ForgetFinger();
    void KeepInside(Bounds area);
    void RestAt(Vec3 position);

    Vec3 beforePoint;       // the finger a frame ago; zero when unknown
    Vec3 targetPoint;       // where the drag alone would put the plane
    Vec3 finalTargetPoint;  // that, lifted and clamped
    Vec3 velo;
    Bounds clampBox{{-5, 0}, {5, 5}};
    bool firstMove = false;
    float currentOffset = 0;
    float offsetVelo = 0;
};
