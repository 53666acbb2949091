/*
 * Answers from the save whether an ability is equipped or seen; both depend on abilityName, so
 * renaming an ability loses both.
 */
#include "loadout/abilities/ability_so.h"

#include "engine/storage/save.h"

namespace {
constexpr const char* kSeenKeyPrefix = "ModuleSeen_";
}

bool AbilitySO::IsEquipped() const {
    return Save::GetString(kEquippedAbilityKey) == abilityName;
}

bool AbilitySO::IsAbilitySeen() const {
    return Save::GetFlag(kSeenKeyPrefix + abilityName);
}

void AbilitySO::SetAbilitySeen() {
    Save::SetFlag(kSeenKeyPrefix + abilityName, true);
}
