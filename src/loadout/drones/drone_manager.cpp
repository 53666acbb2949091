/*
 * Holds the list of drones, their menu frames and the equipped choice, and launches that choice
 * when a run starts. On creation it first brings old saves up to date, then builds the frames and
 * looks up the equipped drone. EquipDrone stores a new choice and raises OnChanged, which redraws
 * the frames. The start of a game leads through LaunchNextFrame to InstantiateDrone, which makes
 * the drone and gives it its plane and level.
 */
#include "loadout/drones/drone_manager.h"

#include <array>

#include "core/economy/economy_manager.h"
#include "core/run/game_manager.h"
#include "engine/platform/log.h"
#include "engine/ui/transition.h"
#include "loadout/catalogue.h"
#include "loadout/drones/drone.h"
#include "loadout/drones/drone_menu.h"
#include "plane/control/plane_locator.h"

namespace {

constexpr const char* kLegacyEquippedKey = "EquippedDrone";
constexpr const char* kOwnershipMigratedKey = "DroneUnlockConditionMigrated";
constexpr const char* kPurchaseLevelMigratedKey = "DronePurchaseLevelMigrated";
// The position in this list is the id that gets saved, so the order must stay: "Curve Laser Drone"
// becomes 2.
constexpr std::array kLegacyNamesById{"Shotgun Drone", "Electricity Drone", "Curve Laser Drone"};

void ConvertLegacyEquippedDrone() {
    if (!Save::Has(kLegacyEquippedKey)) return;
    for (int id = 0; id < Count(kLegacyNamesById); ++id) {
        if (Save::GetString(kLegacyEquippedKey) == kLegacyNamesById[id]) Save::SetInt(kEquippedDroneKey, id);
    }
    // Deleted even when no name matched, so the conversion happens once; in that case the equipped
    // id is left as it was.
    Save::Delete(kLegacyEquippedKey);
}

}  // namespace

void DroneManager::OnCreated() {
    // Comes before FindEquippedDrone, so that the converted id is already in the save when the
    // equipped drone is looked up.
    ConvertLegacyEquippedDrone();
    SetShown(mainMenuDroneButton, true);
    // Comes before the frames and the exclamation mark, which then see the drones granted here as
    // purchased.
    UpdateUnlockedDrones();
    InitiliazeDroneFrames();
    FindEquippedDrone();
    GameManager::Instance()->OnGameStart.Add(this, &DroneManager::GameStart);
    ExclamationControl();
    OnChanged.Add(this, &DroneManager::UpdateAllDroneFramesVisual);
}

void DroneManager::InitiliazeDroneFrames() {
    // Sorts the list itself, even when there is no place for frames, and the frames take over its
    // order. Drones with the same unlock level keep their order.
    std::ranges::stable_sort(droneSOs, {}, &DroneSO::UnlockLevel);
    if (!droneFrameContentTransform) return;
    for (const std::shared_ptr<DroneSO>& drone : droneSOs) {
        DroneFrame& frame = *Instantiate(droneFrameUIRevizedPrefab, droneFrameContentTransform).Get<DroneFrame>();
        frame.Initiliaze(drone);
        droneFrames.push_back(frame);
    }
}

void DroneManager::ExclamationControl() {
    const Item& gems = EconomyManager::Instance()->GetItem(ItemType::Gem);
    // One drone is enough to show the mark: a purchased one that can be upgraded, or another that
    // the gems can pay for.
    bool any = std::ranges::any_of(droneSOs, [&](const auto& drone) {
        return drone->IsPurchased() ? drone->IsUpgradeable()
                                    : gems.CanIBuy(static_cast<float>(drone->dronePurchaseCost));
    });
    SetShown(mainMenuDroneExclamation, any);
}

void DroneManager::NewAbilityUnlockedControl() {
    for (const Ref<DroneFrame>& frame : droneFrames) {
        // Frames of drones not yet purchased are passed over, so their mark stays as it was.
        if (frame->droneSO->IsPurchased()) SetShown(frame->newTransform, !frame->droneSO->IsAbilitySeen());
    }
}

void DroneManager::UpdateAllDroneFramesVisual() {
    for (const Ref<DroneFrame>& frame : droneFrames) frame->UpdateVisual();
}

void DroneManager::DroneFrameClicked(const std::shared_ptr<DroneSO>& droneSO) {
    if (droneSO->IsPurchased()) {
        OpenInformationPanel(droneSO);
    } else {
        OpenPurchasePanel(droneSO);
    }
}

void DroneManager::OpenInformationPanel(const std::shared_ptr<DroneSO>& droneSO) {
    // A click while the panel is open is ignored, so the drone on show is not swapped underneath.
    if (droneInformationPanel->Object().ActiveSelf()) return;
    droneInformationPanel->Initiliaze(droneSO);
    // The marks are worked out after the panel is filled, so they take in whatever that has
    // changed in the drones.
    ExclamationControl();
    NewAbilityUnlockedControl();
}

void DroneManager::OpenPurchasePanel(const std::shared_ptr<DroneSO>& droneSO) {
    dronePurchasePanel->Initialize(droneSO);
}

// Drones once came with the campaign's levels; a save from then keeps those that it had reached.
void DroneManager::UpdateUnlockedDrones() {
    if (Save::Has(kOwnershipMigratedKey)) return;
    // From here on this save is never converted again, whether or not a drone qualifies below.
    Save::SetFlag(kOwnershipMigratedKey, true);
    for (const std::shared_ptr<DroneSO>& drone : droneSOs) {
        // Drones already purchased keep their own purchase level.
        if (drone->IsPurchased() || !drone->IsUnlocked()) continue;
        drone->SetIsPurchased(true);
        // The level that once unlocked the drone is recorded as the one it was purchased at: an
        // unlock level of 5 gives a purchase level of 5.
        drone->SetPurchaseLevel(drone->UnlockLevel());
        Log::Error("Drone unlocked via level migration: {} purchased level set to {}", drone->droneName(),
                   drone->PurchaseLevel());
    }
}

void DroneManager::UpdatePurchaseToLevelDrones() {
    if (Save::Has(kPurchaseLevelMigratedKey)) return;
    Save::SetFlag(kPurchaseLevelMigratedKey, true);
    for (const std::shared_ptr<DroneSO>& drone : droneSOs) {
        // Copies the other way from UpdateUnlockedDrones: here the purchase level becomes the
        // unlock level. Drones not purchased keep theirs, and a flag of its own makes this run
        // once per save.
        if (drone->IsPurchased()) drone->SetUnlockLevel(drone->PurchaseLevel());
    }
    OnChanged();
}

void DroneManager::EquipDrone(const std::shared_ptr<DroneSO>& droneSO) {
    // The member and the save are both set before OnChanged goes out, so listeners find the new
    // choice in either place. The drone must not be null.
    currentDroneSO = droneSO;
    Save::SetInt(kEquippedDroneKey, droneSO->droneId);
    OnChanged();
}

void DroneManager::FindEquippedDrone() {
    currentDroneSO = FindEquipped(droneSOs);
}

std::shared_ptr<DroneSO> DroneManager::FindDrone(int droneId) const {
    auto found = std::ranges::find(droneSOs, droneId, &DroneSO::droneId);
    // An id that is not in the list gives null, which the caller has to test for.
    return found == droneSOs.end() ? nullptr : *found;
}

bool DroneManager::AnyDroneUpgradeble() const {
    return std::ranges::any_of(droneSOs,
                               [](const auto& drone) { return drone->IsPurchased() && drone->IsUpgradeable(); });
}

bool DroneManager::AnyDroneAffordable() const {
    const Item& gems = EconomyManager::Instance()->GetItem(ItemType::Gem);
    return std::ranges::any_of(droneSOs, [&](const auto& drone) {
        return !drone->IsPurchased() && gems.CanIBuy(static_cast<float>(drone->dronePurchaseCost));
    });
}

void DroneManager::GameStart() {
    // The handler itself returns at once; the wait for the next frame needs a routine.
    Start(LaunchNextFrame());
}

// By then the plane has its stats and its share of the screen.
Routine DroneManager::LaunchNextFrame() {
    co_await NextFrame();
    // Looked up again, so the run starts with the choice as it stands now and not as it was when
    // the menu was created.
    FindEquippedDrone();
    InstantiateDrone(*PlaneLocator::Instance()->playerPlaneTransform);
}

void DroneManager::InstantiateDrone(SceneObject& planeTransform) {
    // With nothing equipped, the run simply has no drone. kSavedLevel leaves the level to the
    // DroneSO.
    if (currentDroneSO) InstantiateDrone(planeTransform, currentDroneSO, Drone::kSavedLevel);
}

void DroneManager::InstantiateDrone(SceneObject& planeTransform, const std::shared_ptr<DroneSO>& customDroneSo,
                                    int droneLevel) {
    if (!customDroneSo->dronePrefab) {
        Log::Error("Drone prefab is not assigned for {}", customDroneSo->droneName());
        return;
    }
    Drone& drone = *Instantiate(customDroneSo->dronePrefab).Get<Drone>();
    // Must be set before the next call, which asks the DroneSO for its level when droneLevel is
    // kSavedLevel.
    drone.droneSO = customDroneSo;
    drone.InitiliazeCustomLevel(planeTransform, droneLevel);
}
