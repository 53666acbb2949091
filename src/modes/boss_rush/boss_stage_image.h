/*
 * Holds the settings and running tweens of one boss picture, which its owner moves between looks
 * by calling SetUpcoming, SetCurrent and SetDone.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Image;

// One boss of a boss-rush stage in the row above the fight: upcoming, current (it pulses) or done.
class VovazuvProtocolBossStageImageController : public Component {
public:
    Color doneColor;
    Color currentColor;
    Color upcomingColor;
    float doneGlowValue = 0;
    float currentGlowValue = 1;
    float upcomingGlowValue = 0.2f;
    float glowAnimDuration = 0.5f;
    float scaleAnimDuration = 0.4f;
    // Both scale factors multiply originalScale, so 1 means the size that Initialize found.
    float currentScale = 1.3f;
    float normalScale = 1;
    float colorChangeDuration = 0.3f;
    Ref<Image> image;

    void Initialize();
    void SetUpcoming();
    void SetCurrent();
    void SetDone();
    void KillAllTweens();
    void SetMaterialColor(Color color);
    void SetMaterialGlow(float glow);

private:
    void OnCreated() override { Initialize(); }
    // Ends the looping tweens, which would otherwise outlive the object they write to.
    void OnDestroyed() override { KillAllTweens(); }

    Vec3 originalScale = Vec3::All(1);
    bool isInitialized = false;
    Tween glowTween;
    Tween scaleTween;
    Tween colorTween;
};
