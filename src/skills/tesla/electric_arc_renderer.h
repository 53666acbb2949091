#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class LineRenderer;

// A jagged, flickering line between two objects: the tesla coil's arcs, and the electricity drone's.
class ElectricArcRenderer : public Component {
public:
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    float segmentPerUnit = 4;
    int minSegments = 5;
    int maxSegments = 60;
    float noiseIntensity = 0.5f;
    float animationSpeed = 10;

    void SetTargets(Ref<SceneObject> start, Ref<SceneObject> end);
    void SetColor(Color color);
    int SegmentCount() const { return lastSegmentCount; }

private:
    void OnCreated() override;
    void LateUpdate() override;

    Ref<LineRenderer> lineRenderer;
    std::vector<Vec3> positions;
    int lastSegmentCount = -1;
};
