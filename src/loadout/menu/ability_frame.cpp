/*
 * Passes a tapped card's feature to its manager, which opens the pop-up; a locked ability stops
 * here.
 */
#include "loadout/menu/ability_frame.h"

#include "loadout/abilities/ability_manager.h"
#include "loadout/ultimates/ultimate_manager.h"

void AbilityFrame::Select() {
    if (abilitySO->IsUnlocked()) AbilityManager::Instance()->OpenPopUpMenu(abilitySO);
}

void UltimateFrame::Select() {
    UltimateManager::Instance()->OpenPopUpMenu(ultimateSO);
}
