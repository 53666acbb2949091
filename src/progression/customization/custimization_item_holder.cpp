/*
 * Ties a button to the saved state of one item: lock, selection mark and opacity are drawn from
 * the save, and a click selects the item. A selection runs in order: the save is written, this
 * holder and its siblings redraw from it, and last the signal shared by the holders tells the
 * listeners. Without an item, drawing and clicking do nothing.
 */
#include "progression/customization/custimization_item_holder.h"

#include "engine/platform/log.h"
#include "engine/scene/per_launch.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "progression/customization/unlockable_item_data.h"

namespace {
constexpr float kLockedAlpha = 0.5f;
}  // namespace

Signal<const UnlockableItemData&>& CustimizationItemHolder::OnItemSelected() {
    return PerLaunch<Signal<const UnlockableItemData&>>();
}

void CustimizationItemHolder::OnCreated() {
    if (button) button->OnClick.Add(this, &CustimizationItemHolder::SelectItem);
}

void CustimizationItemHolder::SetItemData(std::shared_ptr<UnlockableItemData> data) {
    itemData = std::move(data);
    Initialize();
}

void CustimizationItemHolder::Initialize() {
    if (!itemData) return;
    if (imageHolder && itemData->itemIcon) imageHolder->sprite = itemData->itemIcon;
    UpdateVisualState();
}

void CustimizationItemHolder::UpdateVisualState() {
    if (!itemData) return;
    bool unlocked = itemData->IsUnlocked();
    bool selected = itemData->IsSelected();
    SetShown(lockIcon, !unlocked);
    // Both flags are needed, so an item saved as selected but still locked shows only the lock.
    SetShown(selectionIcon, unlocked && selected);
    if (imageHolder) imageHolder->color.a = unlocked ? 1 : kLockedAlpha;
    if (button) button->interactable = unlocked;
}

void CustimizationItemHolder::SelectItem() {
    if (!itemData) return;
    if (!itemData->IsUnlocked()) {
        Log::Info("Item {} is locked and cannot be selected", itemData->itemId);
        return;
    }
    itemData->SetAsSelectedForType();
    UpdateVisualState();
    // Selecting has cleared the flag of the type's previous item, so the holders under the same
    // parent redraw to drop its mark.
    UpdateSiblingStates();
    OnItemSelected()(*itemData);
}

void CustimizationItemHolder::UpdateSiblingStates() {
    Ref<SceneObject> parent = Object().Parent();
    if (!parent) return;
    for (const Ref<CustimizationItemHolder>& holder : parent->GetAllInChildren<CustimizationItemHolder>()) {
        if (&*holder != this) holder->UpdateVisualState();
    }
}
