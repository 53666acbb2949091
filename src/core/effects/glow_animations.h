#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

// Makes its picture's glow throb. It stands still while the game is paused.
class GlowAnimation : public Component {
public:
    bool overrideDefaultValues = false;  // off: a fast, hot flicker
    float defaultIntensity = 0;
    float targetIntensity = 0;
    float time = 1;

private:
    void OnStarted() override;
};

// The same in real time.
class GlowAnimationWithIndepentTimeScale : public Component {
public:
    bool overrideDefaultValues = false;  // off: from dark to the brightest glow, still over `time`
    float defaultIntensity = 0;
    float targetIntensity = 0;
    float time = 1;

private:
    void OnStarted() override;
};

// Swells one value of its image's material from nothing and back.
class UIGlow : public Component {
public:
    bool timeDepending = false;  // true: in real time
    float frequence = 1;         // seconds for each way
    float Material::*GlowProperty = &Material::glow;
    float maxValue = 0;

private:
    void OnStarted() override;
};
