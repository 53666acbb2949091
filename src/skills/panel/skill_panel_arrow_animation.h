#pragma once

#include <deque>

#include "engine/scene/component.h"

// Two lanes of arrows that keep rising beside the skill panel. The lanes' ends are children of its object.
class SkillPanelArrowAnimation : public Component {
public:
    Ref<SceneObject> leftStart;
    Ref<SceneObject> leftEnd;
    Ref<SceneObject> rightStart;
    Ref<SceneObject> rightEnd;
    Template arrowPrefab;  // an Image
    float arrowSpacing = 30;
    float moveDuration = 1.5f;
    float arrowFrequency = 0.5f;  // seconds between two arrows of a lane
    int poolSize = 10;

private:
    void OnCreated() override;
    void OnEnabled() override;

    Routine RunLane(Ref<SceneObject> start, Ref<SceneObject> end);
    void SendArrow(Vec3 from, Vec3 to);

    std::deque<Ref<SceneObject>> arrowPool;
};
