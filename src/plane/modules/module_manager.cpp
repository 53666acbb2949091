#include "plane/modules/module_manager.h"

#include <algorithm>
#include <span>

#include "core/events/event_bus.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/storage/save.h"
#include "progression/cards/level_up.h"

void ModuleManager::OnStarted() {
    for (const std::shared_ptr<PlaneModule>& module : allPlaneModules) {
        if (!Save::Has(module->EquippedKey())) {
            module->UNEquipModule();
            module->ResetProgress();
        }
        // What was equipped stays so, even in a slot that this level would not open.
        if (Save::GetFlag(module->EquippedKey())) PutInDeck(module, kDeckSize);
    }
    GameManager::Instance()->OnGameStart.Add(this, &ModuleManager::ApplyEquippedModules);
}

bool ModuleManager::ModulePanelActive() const {
    return LevelManager::Instance()->Level() > 0;
}

int ModuleManager::UsableSlotCount() const {
    int level = std::max(LevelManager::Instance()->Level(), 0);
    return level < Count(slotCountsByLevel) ? std::min(slotCountsByLevel[level], kDeckSize) : kDeckSize;
}

bool ModuleManager::HasEmptySlot() const {
    return std::ranges::count(std::span(deck).first(UsableSlotCount()), nullptr) > 0;
}

void ModuleManager::EquipModule(const std::shared_ptr<PlaneModule>& module) {
    PutInDeck(module, UsableSlotCount());
}

void ModuleManager::PutInDeck(const std::shared_ptr<PlaneModule>& module, int slotCount) {
    auto slots = std::span(deck).first(slotCount);
    auto slot = std::ranges::find(slots, nullptr);
    if (slot == slots.end()) return;

    *slot = module;
    module->EquipModule();
    equippedModules.push_back(module);
    OnChanged();
}

void ModuleManager::UnEquipModule(const std::shared_ptr<PlaneModule>& module) {
    auto slot = std::ranges::find(deck, module);
    if (slot == deck.end()) return;

    // The argument may be an element of either list.
    std::shared_ptr<PlaneModule> removed = std::move(*slot);
    removed->UNEquipModule();
    std::erase(equippedModules, removed);
    OnChanged();
}

void ModuleManager::LevelUpModule(PlaneModule& module) {
    BuyNextLevel(module, TransactionPlacement::module_level_upgrade);
    OnChanged();
    EventBus::Publish(GameEvents::PlaneModuleUpgradeEvent{std::to_string(module.moduleID)});
}

void ModuleManager::ApplyEquippedModules() {
    for (const std::shared_ptr<PlaneModule>& module : equippedModules) module->ExecuteModuleEffect();
}
