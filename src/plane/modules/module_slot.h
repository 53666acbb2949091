#pragma once

#include "plane/modules/plane_module.h"
#include "progression/cards/feature_frame.h"

// A card of the inventory's module list. Locked modules open too, to show what they will do.
class ModuleSlot : public FeatureFrame {
public:
    std::shared_ptr<PlaneModule> myPlaneModule;

    const Feature& Shown() const override { return *myPlaneModule; }
    bool Seen() const override { return myPlaneModule->IsModuleSeen(); }
    void Select() override { SelectSlot(); }

    void InitSlot() { InitFrame(); }
    void SelectSlot();
    void EquipSlot() { ToggleEquipped(true); }
    void UnequipSlot() { ToggleEquipped(false); }
};
