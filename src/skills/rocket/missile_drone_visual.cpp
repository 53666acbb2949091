/*
 * Eases a detached body towards an offset that turns with its former parent.
 */
#include "skills/rocket/missile_drone_visual.h"

void MissileDroneVisual::OnStarted() {
    // Must be read before detaching, which clears the parent.
    target = Object().Parent();
    Object().SetParent(nullptr);
}

void MissileDroneVisual::LateUpdate() {
    if (!target) return;
    const Vec3 station = target->Position() + target->Rotation() * localOffset;
    Object().SetPosition(SmoothDamp(Position(), station, currentVelocity, smoothTime, Time::Delta()));
    Object().SetRotation(target->Rotation() * RotationZ(180));
}
