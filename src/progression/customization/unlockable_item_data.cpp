/*
 * Keeps the state of wearable items in the save, under one unlocked and one selected flag for each
 * item id and one key for each type that names its selected item. SetAsSelectedForType keeps the
 * flags and the type's key in step, and FindWornItem goes by the flags alone.
 */
#include "progression/customization/unlockable_item_data.h"

#include "engine/math/numbers.h"
#include "engine/storage/save.h"

namespace {

std::string UnlockedKey(const std::string& itemId) {
    return "Item_Unlocked_" + itemId;
}

std::string SelectedKey(const std::string& itemId) {
    return "Item_Selected_" + itemId;
}

std::string TypeKey(UnlockableItemType type) {
    // Indexed by the enum's value, so the names must keep its order: Pattern is 1 and gives
    // "SelectedItem_Pattern".
    constexpr std::array kTypeNames{"ColorPack", "Pattern", "Trail"};
    return fmt::format("SelectedItem_{}", kTypeNames.at(static_cast<int>(type)));
}

}  // namespace

bool UnlockableItemData::IsUnlocked() const {
    return Save::GetFlag(UnlockedKey(itemId));
}

void UnlockableItemData::SetUnlocked(bool unlocked) {
    Save::SetFlag(UnlockedKey(itemId), unlocked);
}

bool UnlockableItemData::IsSelected() const {
    return Save::GetFlag(SelectedKey(itemId));
}

void UnlockableItemData::SetSelected(bool selected) {
    Save::SetFlag(SelectedKey(itemId), selected);
}

std::string UnlockableItemData::GetSelectedItemId(UnlockableItemType type) {
    return Save::GetString(TypeKey(type));
}

void UnlockableItemData::SetAsSelectedForType() {
    std::string previous = GetSelectedItemId(itemType);
    // The previous flag is cleared before the new one is set, so that choosing the same item again
    // leaves it selected.
    if (!previous.empty()) Save::SetFlag(SelectedKey(previous), false);
    Save::SetString(TypeKey(itemType), itemId);
    SetSelected(true);
}

Sprite PatternItemData::SpriteFor(int planeIndex) const {
    if (patternSprites.empty()) return {};
    // With 3 sprites, plane index 7 takes sprite 2 and -1 takes sprite 0.
    return patternSprites[ClampInt(planeIndex, 0, Count(patternSprites) - 1)];
}

const UnlockableItemData* FindWornItem(const UnlockableItems& items, UnlockableItemType type) {
    for (const auto& item : items) {
        if (item->itemType == type && item->IsUnlocked() && item->IsSelected()) return item.get();
    }
    return nullptr;
}
