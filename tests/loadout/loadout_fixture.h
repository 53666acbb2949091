/*
 * Reaches the loadout singletons of a running game for the tests built on it, and drives the step
 * from the menu into a run. The accessors dereference live instances, so they need a launched
 * game.
 */
#pragma once

#include "core/economy/economy_manager.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "plane/health/plane_health_controller.h"
#include "plane/modules/module_manager.h"
#include "plane/plane_fixture.h"
#include "progression/tree/branch_skill_tree_manager.h"

class LoadoutFixture : public PlaneFixture {
protected:
    void Play() {
        UIManager::Instance()->PressedPlayButton();
        game.StepFrames(2);
    }

    /* Replaces the stats of the first tree node with a zero entry and one of the wanted value,
       then sets level 1. A second call overwrites the first grant. */
    static void GrantThroughTree(StatType type, float value) {
        SkillNodeData& root = *BranchSkillTreeManager::Instance()->skillNodes.front();
        root.stats = {{type, 0}, {type, value}};
        root.SetCurrentLevel(1);
    }

    static Item& Gems() { return EconomyManager::Instance()->GetItem(ItemType::Gem); }
    static PlaneHealthController& Health() { return *Plane().Get<PlaneHealthController>(); }
    static ModuleManager& Modules() { return *ModuleManager::Instance(); }
    static AbilityManager& Abilities() { return *AbilityManager::Instance(); }
    static UltimateManager& Ultimates() { return *UltimateManager::Instance(); }
    static DroneManager& Drones() { return *DroneManager::Instance(); }
};
