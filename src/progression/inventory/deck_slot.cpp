/*
 * Keeps what a loadout slot shows in step with what it holds. Equipping sets the icon through the
 * shared ShowEquipped and stores the item, and pressing the slot hands the stored item to the
 * panel or menu that opens for it. A slot that holds nothing ignores the press.
 */
#include "progression/inventory/deck_slot.h"

#include "engine/ui/image.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "plane/modules/item_selection_panel.h"
#include "plane/modules/plane_module.h"

void DeckSlot::LockIt() {
    SetShown(lockImage, true);
    // A locked slot must not count as free, even when nothing is equipped in it.
    isEmpty = false;
}

void DeckSlot::UnlockIt() {
    SetShown(lockImage, false);
    // Unlocking frees the slot only if nothing is equipped.
    if (!HoldsSomething()) isEmpty = true;
}

void DeckSlot::ShowEquipped(Sprite icon) {
    SetShown(equippedInfo, true);
    equippedIcon->sprite = icon;
}

void ModuleDeckSlot::EquipModule(std::shared_ptr<PlaneModule> planeModule) {
    equippedModuleId = planeModule->moduleID;
    // The id and sprite are read before the move below, which leaves planeModule null.
    ShowEquipped(planeModule->moduleSprite);
    equippedPlaneModule = std::move(planeModule);
}

void ModuleDeckSlot::EmptyIt() {
    equippedPlaneModule = nullptr;
    SetShown(equippedInfo, false);
    isEmpty = true;
    equippedModuleId = kNone;
}

void ModuleDeckSlot::SelectModule() {
    if (equippedPlaneModule) ItemSelectionPanel::Instance()->OpenItemSelectionPanel(equippedPlaneModule);
}

void AbilityDeckSlot::EquipAbility(std::shared_ptr<AbilitySO> abilitySO) {
    ShowEquipped(abilitySO->abilitySprite);
    equippedAbilitySO = std::move(abilitySO);
}

void AbilityDeckSlot::SelectAbility() {
    if (equippedAbilitySO) AbilityManager::Instance()->OpenPopUpMenu(equippedAbilitySO);
}

void UltimateDeckSlot::EquipAbility(std::shared_ptr<UltimateSO> ultimateSO) {
    ShowEquipped(ultimateSO->ultimateSprite);
    equippedUltimateSO = std::move(ultimateSO);
}

void UltimateDeckSlot::SelectUltimate() {
    if (equippedUltimateSO) UltimateManager::Instance()->OpenPopUpMenu(equippedUltimateSO);
}
