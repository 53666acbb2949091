#pragma once

#include <array>

#include "core/singleton.h"
#include "plane/modules/plane_module.h"

// Owns the modules and the deck, and applies the equipped ones at the start of a run.
class ModuleManager : public Singleton<ModuleManager> {
public:
    static constexpr int kDeckSize = 5;

    std::vector<std::shared_ptr<PlaneModule>> allPlaneModules;
    std::vector<int> slotCountsByLevel;  // by level index; past its end the whole deck is usable

    std::array<std::shared_ptr<PlaneModule>, kDeckSize> deck;   // by slot
    std::vector<std::shared_ptr<PlaneModule>> equippedModules;  // in the order equipped
    Signal<> OnChanged;                                         // the deck, or a module's level

    bool ModulePanelActive() const;
    int UsableSlotCount() const;
    bool HasEmptySlot() const;

    void EquipModule(const std::shared_ptr<PlaneModule>& module);  // nothing happens without an empty slot
    void UnEquipModule(const std::shared_ptr<PlaneModule>& module);
    void LevelUpModule(PlaneModule& module);  // ask CanLevelUpModule first

private:
    void OnStarted() override;

    void PutInDeck(const std::shared_ptr<PlaneModule>& module, int slotCount);
    void ApplyEquippedModules();
};
