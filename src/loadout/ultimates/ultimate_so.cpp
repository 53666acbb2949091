/*
 * Answers from the save: one shared key holds the equipped ultimate's name, while the seen flag
 * has a key per name.
 */
#include "loadout/ultimates/ultimate_so.h"

#include "engine/storage/save.h"

namespace {
constexpr const char* kSeenKeyPrefix = "UltSeen_";
}

bool UltimateSO::IsEquipped() const {
    return Save::GetString(kEquippedUltimateKey) == ultimateName;
}

bool UltimateSO::IsUltimateSeen() const {
    return Save::GetFlag(kSeenKeyPrefix + ultimateName);
}

void UltimateSO::SetUltimateSeen() {
    Save::SetFlag(kSeenKeyPrefix + ultimateName, true);
}
