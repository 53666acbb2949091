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
    basisStale = true;
    ++poseVersion;
    const SceneObject* above = parent;
    if (above) above->RefreshPose();
    if (localIdentity) {
        // The parent's pose, or none at all.
        worldIdentity = !above || above->worldIdentity;
        worldPosition = above ? above->worldPosition : Vec3();
        worldRotation = above ? above->worldRotation : Quat();
        worldScale = above ? above->worldScale : Vec3::All(1);
        return;
    }
    worldIdentity = false;
    if (!above || above->worldIdentity) {
        worldPosition = localPosition;
        worldRotation = localRotation;
        worldScale = localScale;
        return;
    }
    worldPosition = above->worldPosition + Vec3(above->Basis() * glm::vec3(localPosition));
    worldRotation = above->worldRotation * localRotation;
    worldScale = above->worldScale * localScale;
}

// Only points need the basis, and most objects never turn one: it is made when first asked for.
const glm::mat3& SceneObject::Basis() const {
    RefreshPose();
    if (!basisStale) return worldBasis;
    basisStale = false;
    const SceneObject* above = parent;
    if (localIdentity) {
        worldBasis = above ? above->Basis() : glm::mat3(1.0f);
        return worldBasis;
    }
    glm::mat3 basis = glm::mat3_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) basis[axis] *= localScale[axis];
    worldBasis = !above || above->worldIdentity ? basis : above->Basis() * basis;
    return worldBasis;
}

void SceneObject::NoteLocalPose() {
    localIdentity = localPosition == Vec3() && localRotation == Quat() && localScale == Vec3::All(1);
    MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) NoteLocalPose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) NoteLocalPose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) NoteLocalPose();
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
    const glm::mat3& basis = Basis();
    return worldPosition + Vec3(basis * glm::vec3(localPoint));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Below holders that stand at the origin unturned, as pools and most others do, a point reads the same.
    RefreshPose();
    if (worldIdentity) return worldPoint;
    Vec3 above = parent ? parent->ToLocal(worldPoint) : worldPoint;
    if (localIdentity) return above;
    const Vec3 offset = above - localPosition;
    Vec3 point = glm::conjugate(localRotation) * offset;
    // An axis that is scaled away has no inverse; it reads as 0.
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}
