/*
 * Keeps the deck, the list of equipped modules and their saved flags in step, and draws the
 * inventory from them. The start puts saved modules back into the deck before the redraw is hooked
 * to OnChanged; the start of a game applies their effects. Equipping, unequipping and levelling up
 * end in OnChanged, which leads through InitSlots to the deck view and the badges. The deck may
 * have gaps, while the list holds the order in which effects are applied.
 */
#include "plane/modules/module_manager.h"

#include <algorithm>
#include <span>

#include "core/economy/economy_manager.h"
#include "core/events/event_bus.h"
#include "core/localization/localization.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/storage/save.h"
#include "engine/ui/text.h"
#include "plane/modules/module_slot.h"
#include "progression/cards/level_up.h"
#include "progression/inventory/deck_slot.h"
#include "progression/inventory/inventory_panel.h"
#include "progression/tutorials/loadout_tutorials.h"
#include "progression/tutorials/tutorial_controller.h"

void ModuleManager::OnStarted() {
    for (const std::shared_ptr<PlaneModule>& module : allPlaneModules) {
        // A module without this key has no saved state yet. UNEquipModule writes the key, so the
        // progress is reset once and not at every start.
        if (!Save::Has(module->EquippedKey())) {
            module->UNEquipModule();
            module->ResetProgress();
        }
        // What was equipped stays so, even in a slot that this level would not open.
        if (Save::GetFlag(module->EquippedKey())) PutInDeck(module, kDeckSize);
    }
    GameManager::Instance()->OnGameStart.Add(this, &ModuleManager::ApplyEquippedModules);
    // Added after the loop, so that restoring several modules does not redraw the slots for each;
    // the call below draws them once.
    OnChanged.Add(this, &ModuleManager::InitSlots);
    InitSlots();
    if (LevelManager::Level() > 1 && Save::GetInt(ModuleTutorial::kDoneKey) != 1) {
        TutorialController::Instance()->StartModuleTut();
    }

    if (!BadgesShown()) return;
    EconomyManager::Instance()->OnItemAmountChanged.Add(this, &ModuleManager::ExclamationControl);
    ExclamationControl();
    NewModuleUnlockedControl();
}

bool ModuleManager::ModulePanelActive() const {
    return LevelManager::Level() > 0;
}

bool ModuleManager::BadgesShown() const {
    return LevelManager::Level() >= kFirstModuleLevel;
}

int ModuleManager::UsableSlotCount() const {
    int level = std::max(LevelManager::Level(), 0);
    // With counts of 0, 1 and 3, level 1 opens one slot, and level 3 is past the end and opens all
    // 5. The lower limits keep the index from going negative and the span inside the deck.
    return level < Count(slotCountsByLevel) ? std::min(slotCountsByLevel[level], kDeckSize) : kDeckSize;
}

bool ModuleManager::HasEmptySlot() const {
    return std::ranges::count(std::span(deck).first(UsableSlotCount()), nullptr) > 0;
}

void ModuleManager::EquipModule(const std::shared_ptr<PlaneModule>& module) {
    PutInDeck(module, UsableSlotCount());
    // A module that found no empty slot is still not equipped, and then no animation plays.
    if (inventoryPanel && module->IsEquipped()) inventoryPanel->PlayEquipAnimation();
}

void ModuleManager::PutInDeck(const std::shared_ptr<PlaneModule>& module, int slotCount) {
    auto slots = std::span(deck).first(slotCount);
    // The lowest gap is filled: with slots 0 and 2 taken, the module goes into slot 1.
    auto slot = std::ranges::find(slots, nullptr);
    if (slot == slots.end()) return;

    *slot = module;
    module->EquipModule();
    equippedModules.push_back(module);
    // Raised last, because InitSlots reads both the saved flag and the deck, and they must agree
    // by then.
    OnChanged();
}

void ModuleManager::UnEquipModule(const std::shared_ptr<PlaneModule>& module) {
    auto slot = std::ranges::find(deck, module);
    if (slot == deck.end()) return;

    // The argument may be an element of either list.
    std::shared_ptr<PlaneModule> removed = std::move(*slot);
    // Moving the pointer out has left the slot null, which marks it empty, and the local one keeps
    // the module alive while the list lets go of it.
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

void ModuleManager::LockModuleSlots() {
    int usable = UsableSlotCount();
    for (int slot = 0; slot < Count(moduleDeckSlots); ++slot) {
        ModuleDeckSlot& deckSlot = *moduleDeckSlots[slot];
        // Each slot is unlocked first, so one that has opened since the last call loses its lock.
        deckSlot.UnlockIt();
        bool locked = slot >= usable;
        if (locked) deckSlot.LockIt();
        // Every locked slot tells when it opens; when all are usable there is nothing to tell.
        SetShown(deckSlot.lockText, locked);
        if (locked) {
            // Level indices count from zero and the text from one, so a slot that opens at index 2
            // shows 3.
            deckSlot.lockText->text =
                fmt::format("{} {}", Localization::GetTranslation("Generic.Level"), SlotUnlockLevel(slot) + 1);
        }
    }
    ShowDeck();
}

// The first level index that opens this slot of the deck.
int ModuleManager::SlotUnlockLevel(int slot) const {
    // With counts of 0, 1 and 3, slot 2 opens at index 2, where the count first exceeds 2. A slot
    // that no count reaches gets the list's size, the index from which UsableSlotCount opens the
    // whole deck.
    auto opening = std::ranges::find_if(slotCountsByLevel, [slot](int count) { return count > slot; });
    return static_cast<int>(opening - slotCountsByLevel.begin());
}

void ModuleManager::InitSlots() {
    for (const Ref<ModuleSlot>& view : allModuleSlots) {
        view->InitSlot();
        view->ToggleEquipped(view->myPlaneModule->IsEquipped());
    }
    ShowDeck();
    if (BadgesShown()) ExclamationControl();
}

void ModuleManager::ShowDeck() {
    // The views and the deck may differ in length, so the loop ends with the shorter one.
    for (int slot = 0; slot < Count(moduleDeckSlots) && slot < kDeckSize; ++slot) {
        ModuleDeckSlot& view = *moduleDeckSlots[slot];
        if (deck[slot]) {
            view.EquipModule(deck[slot]);
            view.isEmpty = false;
        } else {
            view.EmptyIt();
            // A locked slot holds nothing but does not count as empty. A filled one is shown above
            // even past the usable count, since restored modules may sit there.
            view.isEmpty = slot < UsableSlotCount();
        }
    }
}

void ModuleManager::ExclamationControl() {
    bool any = MarkUpgradable(allModuleSlots);
    SetShown(inventoryMenuExclamation, any);
    SetShown(moduleContainerExclamation, any);
}

void ModuleManager::NewModuleUnlockedControl() {
    bool any = MarkUnseen(allModuleSlots);
    SetShown(newModuleImage, any);
    SetShown(newModuleContainerImage, any);
}
