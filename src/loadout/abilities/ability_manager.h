#pragma once

#include "core/singleton.h"
#include "loadout/abilities/ability_so.h"

class CurrencyCounter;

// Owns the abilities, and attaches the equipped one to the player's plane at the start of a run.
class AbilityManager : public Singleton<AbilityManager> {
public:
    std::vector<std::shared_ptr<AbilitySO>> allAbilities;
    Ref<SceneObject> abilitySlider;
    Ref<SceneObject> abilityLockSlider;  // shown in its place until an ability is attached
    Ref<CurrencyCounter> gemCurrencyObj;

    std::shared_ptr<AbilitySO> equippedAbility;
    bool anyAbilityOpened = false;  // gems drop and show only from then on
    Signal<> OnChanged;             // which one is equipped, or a level

    void EquipAbility(const std::shared_ptr<AbilitySO>& abilitySO);
    void LevelUpAbility(AbilitySO& abilitySO);  // ask UpgradeAvailable first
    void GainAbilityCard(int amount);
    void AddAbilityToPlane(SceneObject& planeTransform, const std::shared_ptr<AbilitySO>& abilitySO);

private:
    void OnStarted() override;
    void AttachEquippedAbility();
};
