#include "progression/tutorials/tutorial_controller.h"

#include "core/run/level_manager.h"
#include "engine/storage/save.h"
#include "progression/tutorials/loadout_tutorials.h"
#include "progression/tutorials/tree_tutorials.h"

namespace {
constexpr int kUpgradeTutorialBefore = 2;  // a level index
}  // namespace

// The upgrade and plane tutorials follow the first run, won or lost, and come back at each load until they are done.
void TutorialController::OnStarted() {
    if (Save::GetInt(kShowTutorialKey) == 1 && LevelManager::Level() < kUpgradeTutorialBefore) {
        Activate(upgradeTutorial->Object());
    }
}

void TutorialController::Activate(const Ref<SceneObject>& tutorial) {
    if (tutorial) tutorial->SetActive(true);
}

void TutorialController::StartAbilityTut() {
    Activate(abilityTutorial->Object());
}

void TutorialController::StartModuleTut() {
    Activate(moduleTutorial->Object());
}

void TutorialController::StartDroneTut() {
    Activate(droneTutorial->Object());
}
