#pragma once

#include <memory>

#include "loadout/abilities/ability.h"

class AbilitySO;

// Throws back every ball around the plane and takes a share of its full health, once or, at the top level, twice.
class ShockwaveAbility : public Ability {
public:
    std::shared_ptr<AbilitySO> myAbilitySO;
    float damagePercent = 0;
    int shockWaveCount = 0;

    void Use() override;

private:
    void Wave();
};

// One wave from `center`: what the ability and its demonstration share.
void ShockWave(Vec3 center, float radius, float bounceSpeed, float percent);
