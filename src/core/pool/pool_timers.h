#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

// Gives its object back to a pool some time after each activation.
class ParticleDestroy : public Component {
public:
    float dieTime = 1;
    std::string particleName;  // the pool's tag

    // Whether the object has stayed switched on since the activation with this number.
    bool OnSince(std::uint32_t activation) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::uint32_t activations = 0;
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
