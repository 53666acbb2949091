/*
 * Keeps a module's equipped and seen flags in the save under keys made from its moduleID, and
 * applies its effects to the player's plane. Effects come as stat changes, bullet effects and
 * components added to the plane.
 */
#include "plane/modules/plane_module.h"

#include "engine/storage/save.h"
#include "plane/control/plane_attack_controller.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"

namespace {

// A module adds to these stats, and multiplies the others.
bool IsAdded(StatType type) {
    // The comparison takes in whatever StatType declares between these two, so a type inserted
    // there is added rather than multiplied.
    return type == StatType::HEALTH || type == StatType::PROJECTILECOUNT ||
           (type >= StatType::CRITICALCHANCE && type <= StatType::HIGHSKILLCHANCE);
}

void Apply(const ModuleEffects& effects, SceneObject& plane) {
    PlaneStatController& stats = *plane.Get<PlaneStatController>();
    for (const Stat& stat : effects.effectStats) {
        if (IsAdded(stat.statType)) {
            stats.AddStat(stat.statType, stat.value);
        } else {
            stats.MultiplierChangeStat(stat.statType, stat.value);
        }
    }
    for (const ComponentType& effect : effects.moduleBulletEffects) {
        plane.Get<PlaneAttackController>()->bulletEffectPrefabs.push_back(effect);
    }
    for (const ComponentType& effect : effects.planeEffects) plane.Add(effect);
}

std::string SeenKey(int moduleID) {
    return fmt::format("ModuleSeen_{}", moduleID);
}

}  // namespace

std::string PlaneModule::NameKey() const {
    return fmt::format("Module_{}", moduleID);
}

std::string PlaneModule::CardKey() const {
    return fmt::format("Module_{}_cardCount", moduleID);
}

std::string PlaneModule::LevelKey() const {
    return fmt::format("Module_{}_level", moduleID);
}

std::string PlaneModule::EquippedKey() const {
    // Module 3 gets "Module_3_equipped". With another format the old flags would not be found, and
    // ModuleManager would reset the module's progress as if it were new.
    return fmt::format("Module_{}_equipped", moduleID);
}

float PlaneModule::GetGemCountForLevelUp() const {
    // The entry at the current level is the price of the next one. A level without an entry makes
    // at() throw, so a maxed module needs a check before this call.
    return static_cast<float>(upgradeCosts.at(GetLevel()));
}

bool PlaneModule::IsEquipped() const {
    return Save::GetInt(EquippedKey()) != 0;
}

void PlaneModule::EquipModule() {
    Save::SetFlag(EquippedKey(), true);
}

void PlaneModule::UNEquipModule() {
    Save::SetFlag(EquippedKey(), false);
}

bool PlaneModule::IsModuleSeen() const {
    return Save::GetFlag(SeenKey(moduleID));
}

void PlaneModule::SetModuleSeen() {
    Save::SetFlag(SeenKey(moduleID), true);
}

void PlaneModule::ExecuteModuleEffect() const {
    SceneObject& plane = *PlaneLocator::Instance()->playerPlaneTransform;
    // Levels build on each other: at level 2 the effects of 0, 1 and 2 are all applied. A second
    // call on the same plane would apply them all again, so this belongs once at the start of a
    // run.
    for (int level = 0; level <= GetLevel(); ++level) Apply(moduleEffectsByLevel.at(level), plane);
}
