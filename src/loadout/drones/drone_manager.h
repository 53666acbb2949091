#pragma once

#include "core/singleton.h"
#include "loadout/drones/drone_so.h"

class DroneFrame;
class DroneInformationPanel;
class DronePurchasePanel;

// Owns the drones, and launches the equipped one beside the player's plane in every run.
class DroneManager : public Singleton<DroneManager> {
public:
    std::vector<std::shared_ptr<DroneSO>> droneSOs;  // sorted by unlock level once the manager is created

    std::shared_ptr<DroneSO> currentDroneSO;
    Signal<> OnChanged;  // which one is equipped, or the unlock levels

    // The menu's drone list and its pop-ups.
    Ref<SceneObject> dronePanel;
    Template droneFrameUIRevizedPrefab;  // carries a DroneFrame
    Ref<SceneObject> droneFrameContentTransform;
    std::vector<Ref<DroneFrame>> droneFrames;  // in the catalogue's order
    Ref<DroneInformationPanel> droneInformationPanel;
    Ref<DronePurchasePanel> dronePurchasePanel;
    Ref<SceneObject> mainMenuDroneButton;
    Ref<SceneObject> mainMenuDroneExclamation;

    void EquipDrone(const std::shared_ptr<DroneSO>& droneSO);
    void FindEquippedDrone();
    bool IsEquipped(const DroneSO& droneSO) const { return droneSO.IsEquipped(); }
    std::shared_ptr<DroneSO> FindDrone(int droneId) const;  // empty for an unknown id

    bool AnyDroneUpgradeble() const;
    bool AnyDroneAffordable() const;  // of those not yet owned

    void InstantiateDrone(SceneObject& planeTransform);
    void InstantiateDrone(SceneObject& planeTransform, const std::shared_ptr<DroneSO>& customDroneSo, int droneLevel);

    void UpdatePurchaseToLevelDrones();

    void ExclamationControl();
    void NewAbilityUnlockedControl();
    void UpdateAllDroneFramesVisual();
    void DroneFrameClicked(const std::shared_ptr<DroneSO>& droneSO);
    void OpenInformationPanel(const std::shared_ptr<DroneSO>& droneSO);
    void OpenPurchasePanel(const std::shared_ptr<DroneSO>& droneSO);

private:
    void OnCreated() override;

    void UpdateUnlockedDrones();
    void InitiliazeDroneFrames();
    void GameStart();
    Routine LaunchNextFrame();
};
