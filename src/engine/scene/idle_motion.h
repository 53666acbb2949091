#pragma once

#include "engine/scene/component.h"

// Keeps a decoration alive: it spins, bobs and pulses about the pose that it had when it started.
class IdleMotion : public Component {
public:
    float spin = 0;   // degrees a second
    Vec2 bob;         // local units to either side
    float pulse = 0;  // fraction of the scale
    float period = 2;
    bool unscaled = true;

private:
    void OnStarted() override;
    void Update() override;

    Vec3 restPosition;
    Vec3 restScale;
    float time = 0;
};
