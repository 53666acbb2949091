#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

// A round field that reports the breakables coming and going, and pushes (positive power) or pulls (negative) the
// magnetic ones, most strongly at its centre.
class ForceField : public Component {
public:
    static constexpr float visualNormalScale = 1.5f;  // the radius at which the visual has its own size

    float radius = 0;
    float power = 0;
    Curve falloffCurve{{0, 0}, {1, 1}};  // the share of the power, from the rim (0) to the centre (1)
    Ref<SceneObject> visualTransform;
    Signal<Ref<SceneObject>> OnColliderHit;
    Signal<Ref<SceneObject>> OnColliderExit;
    std::vector<Ref<SceneObject>> colliderList;  // inside at the last frame

    void Initiliaze(float newRadius, float newPower);
    static bool Lists(const std::vector<Ref<SceneObject>>& list, const SceneObject& object);

private:
    void OnDisabled() override;
    void Update() override;
    void Push(Collider& collider);

    std::vector<Ref<Collider>> found;
    std::vector<Ref<SceneObject>> inside;
};
