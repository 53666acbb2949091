#pragma once

#include <array>

#include "core/singleton.h"
#include "plane/modules/plane_module.h"

class InventoryPanel;
class ModuleDeckSlot;
class ModuleSlot;

// Owns the modules and the deck, and applies the equipped ones at the start of a run.
class ModuleManager : public Singleton<ModuleManager> {
public:
    static constexpr int kDeckSize = 5;
    static constexpr int kFirstModuleLevel = 2;  // the level index from which the badges call for the modules

    std::vector<std::shared_ptr<PlaneModule>> allPlaneModules;
    std::vector<int> slotCountsByLevel;  // by level index; past its end the whole deck is usable

    std::array<std::shared_ptr<PlaneModule>, kDeckSize> deck;   // by slot
    std::vector<std::shared_ptr<PlaneModule>> equippedModules;  // in the order equipped
    Signal<> OnChanged;                                         // the deck, or a module's level

    // The inventory's views.
    std::vector<Ref<ModuleSlot>> allModuleSlots;  // one for each module
    std::vector<Ref<ModuleDeckSlot>> moduleDeckSlots;
    Ref<InventoryPanel> inventoryPanel;
    Ref<SceneObject> inventoryMenuExclamation;  // a module can be levelled up
    Ref<SceneObject> moduleContainerExclamation;
    Ref<SceneObject> newModuleImage;  // an unlocked module has not been looked at
    Ref<SceneObject> newModuleContainerImage;

    bool ModulePanelActive() const;
    bool BadgesShown() const;
    int UsableSlotCount() const;
    bool HasEmptySlot() const;

    void EquipModule(const std::shared_ptr<PlaneModule>& module);  // nothing happens without an empty slot
    void UnEquipModule(const std::shared_ptr<PlaneModule>& module);
    void LevelUpModule(PlaneModule& module);  // ask CanLevelUpModule first

    // What the inventory shows; it calls the first two whenever it opens.
    void LockModuleSlots();
    void InitSlots();
    void ExclamationControl();
    void NewModuleUnlockedControl();

private:
    void OnStarted() override;

    void PutInDeck(const std::shared_ptr<PlaneModule>& module, int slotCount);
    void ApplyEquippedModules();
    void ShowDeck();
    int SlotUnlockLevel(int slot) const;
};
