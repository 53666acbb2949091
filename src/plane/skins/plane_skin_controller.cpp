/*
 * Hides the models on creation, then shows the selected one at game start and announces it through
 * the signal. CalculateSkin skips the signal and calls the stat controller directly.
 * CustomPlaneIndex tells only the attack controller, so the stats stay as they were.
 */
#include "plane/skins/plane_skin_controller.h"

#include "core/run/game_manager.h"
#include "plane/control/plane_attack_controller.h"
#include "plane/skins/plane_skin.h"
#include "plane/stats/plane_profile.h"
#include "plane/stats/plane_stat_controller.h"

void PlaneSkinController::OnCreated() {
    HideSkins();
    // Here rather than at the start, so that the stats are rebuilt before any other handler adds to them.
    GameManager::Instance()->OnGameStart.Add(this, [this] { OnPlaneSkinChanged(ShowSelectedSkin()); });
}

void PlaneSkinController::CalculateSkin() {
    Get<PlaneStatController>()->PlaneSkinChanged(ShowSelectedSkin());
}

int PlaneSkinController::CustomPlaneIndex(int newIndex) {
    HideSkins();
    int index = ClampInt(newIndex, 0, Count(planeSkins) - 1);
    Get<PlaneAttackController>()->ChangeSkin(ShowSkin(index));
    return index;
}

void PlaneSkinController::HideSkins() {
    for (const Ref<PlaneSkin>& skin : planeSkins) SetShown(skin, false);
}

// Hides nothing itself, which is why CustomPlaneIndex hides the old model before calling it.
PlaneSkin& PlaneSkinController::ShowSkin(int index) {
    currentPlaneSkin = planeSkins.at(index);
    SetShown(currentPlaneSkin, true);
    return *currentPlaneSkin;
}

PlaneSkin& PlaneSkinController::ShowSelectedSkin() {
    return ShowSkin(SelectedPlaneIndex(Count(planeSkins)));
}
