#include "engine/scene/scene_object.h"

#include "engine/scene/moved_layers.h"

void SceneObject::MarkMoved() {
    // The children of a stale object are stale already.
    if (std::exchange(poseStale, true)) return;
    movedLayers.bits |= LayerMask(layer).bits;
    for (SceneObject* child : children) child->MarkMoved();
}

void SceneObject::RefreshPose() const {
    if (!poseStale) return;
    poseStale = false;
    ++poseVersion;
    worldBasis = glm::mat3_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) worldBasis[axis] *= localScale[axis];
    worldPosition = localPosition;
    worldRotation = localRotation;
    worldScale = localScale;
    if (!parent) return;
    worldPosition = parent->ToWorld(localPosition);
    worldRotation = parent->worldRotation * localRotation;
    worldScale = parent->worldScale * localScale;
    worldBasis = parent->worldBasis * worldBasis;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

Vec3 SceneObject::WorldScale() const {
    RefreshPose();
    return worldScale;
}

std::uint32_t SceneObject::PoseVersion() const {
    RefreshPose();
    return poseVersion;
}

float SceneObject::Angle() const {
    const Vec3 up = Up();  // unlike the right vector, it is not changed by banking
    return AngleOf({up.y, -up.x});
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::Turn(float degrees) {
    SetLocalRotation(glm::normalize(localRotation * RotationZ(degrees)));
}

void SceneObject::LookAt(Vec3 point) {
    SetRotation(LookRotation(point - Position()));
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    RefreshPose();
    return worldPosition + Vec3(worldBasis * glm::vec3(localPoint));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 offset = (parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition;
    Vec3 point = glm::conjugate(localRotation) * offset;
    // An axis that is scaled away has no inverse; it reads as 0.
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}
