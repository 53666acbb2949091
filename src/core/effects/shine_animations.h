#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Renderer;

// Both sweep a band of light across their picture, in real time. It shows only while the material's `shineOn` is set.

// A second's sweep, then a second's rest.
class ShineLocationAnimation : public Component {
private:
    void OnStarted() override;
};

// A sweep with its own timing, which can be switched and restarted.
class ShineAnimationWithIndepentTimeScale : public Component {
public:
    float Material::*propertyName = &Material::shineLocation;
    float sweepDuration = 0.75f;
    float cooldown = 0.35f;
    bool playOnStart = true;
    bool restartFromZeroEachLoop = true;
    bool enabledShine = false;

    void BuildAndPlay();
    void EnableKeyword(bool enable);

private:
    void OnCreated() override { PrepareMaterial(); }
    void OnStarted() override;

    void PrepareMaterial();
    bool HasMaterial(const char* warningStart, const char* errorStart);

    Ref<Renderer> picture;
    bool prepared = false;  // its picture has been looked for
    Tween sequence;
};
