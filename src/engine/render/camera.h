#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// An orthographic view, centred on its object. The main camera fills the screen; any other draws into a picture.
class Camera : public Component {
public:
    static constexpr float kHalfHeight = 5;
    static constexpr float kHalfWidth = kHalfHeight * 9 / 19.5f;

    float halfHeight = kHalfHeight;
    Color background = kBlack;
    SortingLayer firstSteadyLayer{255};  // from this layer on nothing shakes
    Vec2 pictureSize;                    // canvas units; zero for the main camera

    static Ref<Camera> Main();

    Vec3 ViewportToWorld(Vec2 fraction) const;
    Vec2 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 canvasUnits) const;
    Vec2 WorldToScreen(Vec3 point) const;
    Bounds View() const;

    // Shakes the picture, not the object, so no rule of the game notices. Runs in real time.
    void Shake(float strength, float duration);

    // What this camera sees, to show in an Image.
    Sprite Picture();

    bool IsMain() const { return pictureSize == Vec2(0); }
    Vec2 ShakeOffset() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    float ShakeStrength() const;

    Sprite picture;
    float shakeStrength = 0;
    float shakeDuration = 0;
    float shakeEnd = 0;
};

// The glow of bright pixels. A camera blends the enabled volumes that name it by their weights.
class BloomVolume : public Component {
public:
    Ref<Camera> camera;  // empty: the main camera
    float weight = 1;
    float intensity = 1;
    float threshold = 0.5f;
    Color tint;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};
