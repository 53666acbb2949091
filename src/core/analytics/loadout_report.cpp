/*
 * Describes what the player has equipped and how much is unlocked. `AddEquipment` reads the
 * managers, while `ModulesText` and `SlotText` turn the answers into JSON texts, so the report
 * holds four strings rather than nested objects. Names become ids with "." between the words for
 * modules and "_" for the rest.
 */
#include "core/analytics/loadout_report.h"

#include "core/analytics/event_manager.h"
#include "engine/storage/json.h"
#include "loadout/abilities/ability_manager.h"
#include "loadout/catalogue.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/ultimates/ultimate_manager.h"
#include "plane/modules/module_manager.h"

namespace {

constexpr char kLastModuleKey = 'e';  // the report names five modules at most

std::string ModulesText() {
    const ModuleManager& modules = *ModuleManager::Instance();
    Json report = Json::Object({{"unlocked_modules", CountUnlocked(modules.allPlaneModules)}});
    char letter = 'a';
    for (const std::shared_ptr<PlaneModule>& module : modules.equippedModules) {
        // An empty slot uses up no letter: a module, a gap and another module give key_a and
        // key_b.
        if (!module) continue;
        if (letter > kLastModuleKey) break;
        report.Set(fmt::format("key_{}", letter++),
                   Json::Object(
                       {{"id", EventManager::ToEventId(module->moduleName, ".")}, {"level", module->GetLevel() + 1}}));
    }
    return report.Dump();
}

// With nothing equipped, the name is empty and the level is 0. Levels are kept from 0 but reported
// from 1, so an equipped item at its first level still differs from an empty slot.
std::string SlotText(const char* countKey, int count, const Feature* equipped) {
    std::string name;
    if (equipped) name = equipped->Type() == CardType::DRONE ? equipped->TranslatedName() : equipped->OriginalName();
    int level = equipped ? equipped->GetLevel() + 1 : 0;
    return Json::Object({{countKey, count}, {"name", EventManager::ToEventId(name, "_")}, {"level", level}}).Dump();
}

}  // namespace

void AddEquipment(Json& context) {
    const AbilityManager& abilities = *AbilityManager::Instance();
    const UltimateManager& ultimates = *UltimateManager::Instance();
    const DroneManager& drones = *DroneManager::Instance();
    auto ownedDrones = static_cast<int>(std::ranges::count_if(drones.droneSOs, &DroneSO::IsPurchased));

    context.Set("modules", ModulesText());
    context.Set("ability",
                SlotText("unlocked_ability", CountUnlocked(abilities.allAbilities), abilities.equippedAbility.get()));
    context.Set("ultimate",
                SlotText("unlocked_ultimate", CountUnlocked(ultimates.allUltimates), ultimates.equippedUltimate.get()));
    context.Set("drones", SlotText("unlocked_drone", ownedDrones, drones.currentDroneSO.get()));
}
