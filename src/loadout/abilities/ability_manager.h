#pragma once

#include "core/singleton.h"
#include "loadout/abilities/ability_so.h"

class AbilityDeckSlot;
class AbilityFrame;
class AbilityPopUp;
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

    // The inventory's views.
    std::vector<Ref<AbilityFrame>> abilityFrames;
    Ref<AbilityPopUp> abilityPopUp;
    Ref<AbilityDeckSlot> abilityDeckSlot;
    Ref<SceneObject> inventoryMenuExclamation;
    Ref<SceneObject> abilityContainerExclamation;
    Ref<SceneObject> newAbilityImage;
    Ref<SceneObject> newAbilityContainerImage;

    void EquipAbility(const std::shared_ptr<AbilitySO>& abilitySO);
    void LevelUpAbility(AbilitySO& abilitySO);  // ask UpgradeAvailable first
    void GainAbilityCard(int amount);
    void AddAbilityToPlane(SceneObject& planeTransform, const std::shared_ptr<AbilitySO>& abilitySO);

    void OpenPopUpMenu(const std::shared_ptr<AbilitySO>& abilitySO);
    void UpdateFramesVisual();
    void ExclamationControl();
    void NewAbilityUnlockedControl();

private:
    void OnStarted() override;
    void AttachEquippedAbility();
};
