#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

struct PlaneProfile;
class SpriteRenderer;

// One model of plane: a child of the plane with its picture and contact collider. It banks as the plane moves sideways.
class PlaneSkin : public Component {
public:
    std::shared_ptr<PlaneProfile> planeProfile;
    Ref<SceneObject> projectilePoint;
    Ref<SceneObject> trailPoint;
    float maxAngle = 45;
    float rotationSmoothness = 5;
    Ref<SpriteRenderer> rank;
    std::vector<Sprite> rankSprites;  // a badge for each run level

    void UpdateRank();

private:
    void OnEnabled() override { lastPos = Position(); }
    void OnStarted() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Vec3 lastPos;
    float bankAngle = 0;
};
