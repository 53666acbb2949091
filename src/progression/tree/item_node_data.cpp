/*
 * Keeps two separate states for a node that gives an item: unlocked, which is asked of the item
 * itself, and claimed, a save flag keyed by the item's id.
 */
#include "progression/tree/item_node_data.h"

#include "engine/storage/save.h"
#include "progression/customization/unlockable_item_data.h"
#include "progression/tree/skill_node_data.h"

std::string ItemNodeData::ClaimedKey() const {
    return "UnlockItemNode_" + unlockableItemData->itemId + "_Claimed";
}

bool ItemNodeData::IsUnlocked() const {
    return unlockableItemData->IsUnlocked();
}

void ItemNodeData::SetUnlocked(bool unlocked) {
    unlockableItemData->SetUnlocked(unlocked);
}

void ItemNodeData::UnlockNextNodes() {
    for (const std::shared_ptr<SkillNodeData>& next : nextSkillNodes) next->SetUnlocked(true);
}

bool ItemNodeData::IsClaimed() const {
    return Save::GetFlag(ClaimedKey());
}

// Being unlocked does not imply being claimed; claiming brings about both, and writes its own flag
// last.
void ItemNodeData::ClaimReward() {
    SetUnlocked(true);
    UnlockNextNodes();
    Save::SetFlag(ClaimedKey(), true);
}

void ItemNodeData::SetItemSelected() {
    if (IsUnlocked()) unlockableItemData->SetAsSelectedForType();
}
