/*
 * Switches tutorial objects on at start-up or on request, and keeps the shared `tutorialActive`
 * flag that Tutorial reads and writes through the singleton's Instance.
 */
#pragma once

#include "core/singleton.h"

class AbilityTutorial;
class DroneTutorial;
class ModuleTutorial;
class Tutorial;
class UpgradeTutorial;
class VersionUpdateBranchSkillTreeTutorial;

// Starts the tutorials, and holds `tutorialActive` while one runs: the play button waits for it.
class TutorialController : public Singleton<TutorialController> {
public:
    // The save key read in OnStarted: a stored 1, together with a level index below 2, starts the
    // upgrade tutorial.
    static constexpr char kShowTutorialKey[] = "ShowTutorial";

    Ref<UpgradeTutorial> upgradeTutorial;
    Ref<AbilityTutorial> abilityTutorial;
    Ref<ModuleTutorial> moduleTutorial;
    Ref<DroneTutorial> droneTutorial;
    Ref<VersionUpdateBranchSkillTreeTutorial> versionUpdateBranchSkillTreeTutorial;
    bool tutorialActive = false;

    void StartAbilityTut();
    void StartModuleTut();
    void StartDroneTut();

private:
    void OnStarted() override;
    static void Activate(const Ref<SceneObject>& tutorial);
};
