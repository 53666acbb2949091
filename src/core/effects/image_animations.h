#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Image;

// Runs the arc of a partly filled ring round and round, in real time.
class UISelectImageEffect : public Component {
public:
    float speed = 0;  // degrees a second

private:
    void OnStarted() override;
    void Update() override;

    Ref<Image> image;
    float value = 0;
};

// Lets a frame breathe while it is shown: its border thins and thickens, and its colour turns to another and back.
class PixelPerUnitAnimation : public Component {
public:
    float minMultiplier = 0.8f;
    float maxMultiplier = 1.2f;
    float duration = 1.25f;
    Ease ease = Ease::InOutSine;
    bool ignoreTimeScale = true;
    Color targetColor;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { Rest(); }
    void Rest();

    Ref<Image> image;
    Color _baseColor;
    Tween borderTween;
    Tween colorTween;
};

// Scrolls a repeating pattern.
class BackgroundMovement : public Component {
public:
    Ref<Image> patternImage;
    float xSpeed = 0.1f;  // repeats a second
    float ySpeed = 0.1f;

private:
    void Update() override;
};
