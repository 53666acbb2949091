#pragma once

#include "loadout/abilities/ability.h"

// Makes the plane pale and untouchable for a while; from level 3 it also fires much faster meanwhile.
class GhostAbility : public Ability {
public:
    float ghostDuration = 3;
    bool fireRateEnabled = false;

    void Use() override;

private:
    void OnCreated() override;
    void StopGhost();
    Routine StopAfter(float seconds);
};
