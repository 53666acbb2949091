#pragma once

#include <string>

#include "engine/scene/component.h"

// Gives its object back to a pool some time after each activation.
class ParticleDestroy : public Component {
public:
    float dieTime = 1;
    std::string particleName;  // the pool's tag

private:
    void OnEnabled() override;

    Routine ReturnLater();
};

// Switches its object off some time after each activation, without giving it back to any pool.
class AutoDeactivate : public Component {
public:
    float lifeTime = 5;

private:
    void OnEnabled() override;

    Routine DeactivateLater();
};

// Marks an object that keeps its pose.
class FixedPosAndRot : public Component {};
