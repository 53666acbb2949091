#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

class Renderer;

// Scrolls the road under the finger, with inertia and elastic ends, and drifts the scenery behind it.
class LevelProgressSliderControl : public Component {
public:
    Ref<SceneObject> sliderObject;
    float minY = 0;  // its heights at the two ends of the range
    float maxY = 1;
    float maxSliderValue = 1;
    float sensivity = 1;  // at -1 the slider object follows the finger

    Ref<SceneObject> parallaxSliderObject;
    Ref<SceneObject> parallaxSliderObject_2;
    std::array<float, 2> parallaxAmount{1, 1};  // how many times slower each of them moves
    std::vector<Ref<Renderer>> parallaxLayers;  // their pictures scroll
    float layerSpeedMultiplier = 1;
    float parallaxDefaultSpeedMultiplier = 1;

    float SliderValue() const { return sliderValue; }

private:
    void OnStarted() override;
    void Update() override;
    void Coast();
    void PlaceObjects();
    void FollowPointer();
    void ChangeSliderValue(float delta);
    Routine ElasticReturn();
    void SlideTo(float value);

    float sliderValue = 0;
    float dampingSliderValue = 0;
    float damping = 0;
    float inertiaVelocity = 0;
    float distanceTravelled = 0;
    bool isDragging = false;
    Vec2 startInput;
    RoutineHandle elasticReturn;
};
