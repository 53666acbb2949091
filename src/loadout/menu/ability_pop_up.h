#pragma once

#include "loadout/abilities/ability_so.h"
#include "loadout/ultimates/ultimate_so.h"
#include "progression/cards/feature_pop_up.h"

// The pop-ups of an ability and of an ultimate: what each level adds, its cards and price, level-up and equip.
class AbilityPopUp : public FeaturePopUp {
public:
    Ref<SceneObject> equipButton;
    Ref<SceneObject> alreadyEquippedButton;
    std::shared_ptr<AbilitySO> selectedAbilitySO;

    void OpenPopUp(std::shared_ptr<AbilitySO> abilitySO);
    void EquipAbility();
    void LevelUpAbility();

private:
    void PanelInit();
};

class UltimatePopUp : public FeaturePopUp {
public:
    Ref<SceneObject> equipButton;
    Ref<SceneObject> alreadyEquippedButton;
    std::shared_ptr<UltimateSO> selectedUltimateSO;

    void OpenPopUp(std::shared_ptr<UltimateSO> ultimateSO);
    void EquipUltimate();
    void LevelUpUltimate();

private:
    void PanelInit();
};
