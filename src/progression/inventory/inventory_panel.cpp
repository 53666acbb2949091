/*
 * Sets the plane's picture and name from the selected index, then calls the module manager's
 * LockModuleSlots before InitSlots.
 */
#include "progression/inventory/inventory_panel.h"

#include "core/localization/localization.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "plane/modules/module_manager.h"
#include "plane/stats/plane_profile.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"

void InventoryPanel::OnEnabled() {
    const auto& profiles = PlaneUpgradeControllerABV::Instance()->planeProfiles;
    if (!profiles.empty()) {
        int index = SelectedPlaneIndex(Count(profiles));
        planeImage->sprite = profiles.at(index)->planeIcon;
        // One index picks both: 2 shows the third profile's icon and the text of "Plane_2".
        if (planeNameText) planeNameText->text = Localization::GetTranslation(fmt::format("Plane_{}", index));
    }
    ModuleManager::Instance()->LockModuleSlots();
    ModuleManager::Instance()->InitSlots();
}

void InventoryPanel::PlayEquipAnimation() {
    if (!planeModuleAnimator) return;
    // Finishing a running punch first returns the plane to its resting scale, so quick repeats do
    // not build up.
    Tweens::Complete(*planeModuleAnimator);
    Tweens::PunchScale(*planeModuleAnimator, Vec3{0.12f, 0.12f, 0}, 0.45f, 6);
}
