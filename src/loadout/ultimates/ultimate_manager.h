#pragma once

#include "core/singleton.h"
#include "loadout/ultimates/ultimate_so.h"

class BloomVolume;
class FeedbackPlayer;
class UltimateDeckSlot;
class UltimateFrame;
class UltimatePopUp;

// Owns the ultimates, gives the equipped one to the player's plane, and decides when its pickup is due.
class UltimateManager : public Singleton<UltimateManager> {
public:
    std::vector<std::shared_ptr<UltimateSO>> allUltimates;
    Template ultimateObj;  // the pickup
    Ref<BloomVolume> volume;
    Ref<FeedbackPlayer> takeUltimateEffect;

    std::shared_ptr<UltimateSO> equippedUltimate;
    bool ultimateReadyToSpawn = false;  // the next ball that dies drops the pickup
    Signal<> OnChanged;                 // which one is equipped, or a level

    // The inventory's views.
    std::vector<Ref<UltimateFrame>> ultFrames;
    Ref<UltimatePopUp> ultimatePopUp;
    Ref<UltimateDeckSlot> ultimateDeckSlot;
    Ref<SceneObject> inventoryMenuExclamation;
    Ref<SceneObject> ultimateContainerExclamation;
    Ref<SceneObject> newUltimateImage;
    Ref<SceneObject> newUltimateContainerImage;

    void EquipAbility(const std::shared_ptr<UltimateSO>& ultimateSO);
    void LevelUpAbility(UltimateSO& ultimateSO);  // ask UpgradeAvailable first
    void GainUltimateCard(int amount);

    void AddUltimateToPlane(const UltimateSO& ultimateSO, SceneObject& planeTransform);
    const Template& GetUlt();
    void DropPickupIfDue(Vec3 position);
    void TakeUltimate(SceneObject& taker);  // the flash and sound of a catch

    void OpenPopUpMenu(const std::shared_ptr<UltimateSO>& ultimateSO);
    void UpdateFramesVisual();
    void ExclamationControl();
    void NewUltimateUnlockedControl();

private:
    void OnStarted() override;
    void Update() override;

    void AddEquippedUltimate();
    bool BadgesShown() const;
    void GetRandomUltimateDuration();

    bool ultActivated = false;
    float ultDuration = 0;
    float ultTimer = 0;
};
