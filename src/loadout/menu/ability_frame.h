#pragma once

#include "loadout/abilities/ability_so.h"
#include "loadout/ultimates/ultimate_so.h"
#include "progression/cards/feature_frame.h"

// The cards of the inventory's ability and ultimate lists. A tap on an unlocked one opens its pop-up.
class AbilityFrame : public FeatureFrame {
public:
    std::shared_ptr<AbilitySO> abilitySO;

    const Feature& Shown() const override { return *abilitySO; }
    bool Seen() const override { return abilitySO->IsAbilitySeen(); }
    void Select() override;
};

class UltimateFrame : public FeatureFrame {
public:
    std::shared_ptr<UltimateSO> ultimateSO;

    const Feature& Shown() const override { return *ultimateSO; }
    bool Seen() const override { return ultimateSO->IsUltimateSeen(); }
    void Select() override;
};
