#include "loadout/menu/ability_pop_up.h"

#include "engine/ui/transition.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/ultimates/ultimate_manager.h"

void AbilityPopUp::OpenPopUp(std::shared_ptr<AbilitySO> abilitySO) {
    selectedAbilitySO = std::move(abilitySO);
    Transition::Show(Object());
    PanelInit();
}

void AbilityPopUp::PanelInit() {
    ShowFeature(*selectedAbilitySO, false);
    selectedAbilitySO->SetAbilitySeen();
    AbilityManager::Instance()->NewAbilityUnlockedControl();
    bool equipped = selectedAbilitySO->IsEquipped();
    SetShown(alreadyEquippedButton, equipped);
    SetShown(equipButton, !equipped);
}

void AbilityPopUp::EquipAbility() {
    AbilityManager::Instance()->EquipAbility(selectedAbilitySO);
    PanelInit();
}

void AbilityPopUp::LevelUpAbility() {
    AbilityManager::Instance()->LevelUpAbility(*selectedAbilitySO);
    PanelInit();
}

void UltimatePopUp::OpenPopUp(std::shared_ptr<UltimateSO> ultimateSO) {
    selectedUltimateSO = std::move(ultimateSO);
    Transition::Show(Object());
    PanelInit();
}

void UltimatePopUp::PanelInit() {
    ShowFeature(*selectedUltimateSO, false);
    selectedUltimateSO->SetUltimateSeen();
    UltimateManager::Instance()->NewUltimateUnlockedControl();
    bool equipped = selectedUltimateSO->IsEquipped();
    SetShown(alreadyEquippedButton, equipped);
    SetShown(equipButton, !equipped);
}

void UltimatePopUp::EquipUltimate() {
    UltimateManager::Instance()->EquipAbility(selectedUltimateSO);
    PanelInit();
}

void UltimatePopUp::LevelUpUltimate() {
    UltimateManager::Instance()->LevelUpAbility(*selectedUltimateSO);
    PanelInit();
}
