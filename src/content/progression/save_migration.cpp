/*
 * Gives the version control manager the abilities, ultimates, plane modules and plane upgrades
 * held by four other managers. It looks these up in the scene at once, so they must be added and
 * filled before it runs.
 */
#include "content/progression/save_migration.h"

#include "content/scenes/main_scene.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "plane/modules/module_manager.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "progression/cards/version_control_manager.h"

void BuildSaveMigration(MainScene& scene) {
    auto& migration = scene.AddManager<VersionControlManager>();
    migration.abilitySOs = scene.The<AbilityManager>().allAbilities;
    migration.ultimateSOs = scene.The<UltimateManager>().allUltimates;
    migration.planeModules = scene.The<ModuleManager>().allPlaneModules;
    migration.planeUpgradeDataSOs = scene.The<PlaneUpgradeControllerABV>().planeUpgradeDatas;
}
