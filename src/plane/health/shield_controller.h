#pragma once

#include "engine/scene/component.h"

class BloomVolume;
class FeedbackPlayer;

// The bubble around a shielded plane.
class Shield : public Component {};

// A shield that takes one hit in place of a heart, and then recharges.
class ShieldController : public Component {
public:
    bool shieldActive = false;
    Signal<bool> OnShieldActive;
    float activeThreshold = 0;  // seconds to recharge; 0: it never opens by itself
    float timer = 0;
    Ref<Shield> shield;
    Ref<FeedbackPlayer> shieldOnEffect;
    Ref<FeedbackPlayer> shieldOffEffect;
    Ref<BloomVolume> volume;

    void OpenShield();
    void ShieldBreak();

private:
    void OnStarted() override;
    void Update() override;

    void SetShielded(bool shielded);
    void PushBallsAway();
    Routine BreakDelay();
};
