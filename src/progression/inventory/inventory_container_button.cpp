#include "progression/inventory/inventory_container_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "progression/inventory/deck_slot.h"

namespace {

constexpr float kFocusScale = 1.1f;
constexpr float kFocusTime = 0.1f;

InventoryContainerButton& TabOf(const PanelAndButton& entry) {
    return *entry.button->Get<InventoryContainerButton>();
}

}  // namespace

void InventoryContainerButton::Select() {
    selected = true;
    SetShown(selectionMark, true);
    for (const Ref<DeckSlot>& slot : deckSlots) {
        Tweens::Scale(slot->Object(), kFocusScale, kFocusTime).SetEase(Ease::Linear);
        SetShown(slot->unFocusImage, false);
    }
}

void InventoryContainerButton::Deselect() {
    if (!selected) return;
    selected = false;
    SetShown(selectionMark, false);
    for (const Ref<DeckSlot>& slot : deckSlots) {
        Tweens::Scale(slot->Object(), 1, kFocusTime).SetEase(Ease::Linear);
        SetShown(slot->unFocusImage, true);
    }
}

void InventoryContainerButtonController::OnStarted() {
    for (PanelAndButton& entry : panelsAndButtons) {
        TabOf(entry).inventoryContainerButtonController = this;
        entry.button->OnClick.Add(this, [this, &entry] { OnButtonClicked(entry); });
    }
    OpenByIndex(0);
}

void InventoryContainerButtonController::Close(PanelAndButton& entry) {
    entry.panel->SetActive(false);
    TabOf(entry).Deselect();
    for (const Ref<SceneObject>& extra : entry.extraObjects) extra->SetActive(false);
}

void InventoryContainerButtonController::OpenByIndex(int index) {
    for (PanelAndButton& entry : panelsAndButtons) Close(entry);
    ActivatePanel(panelsAndButtons.at(index));
}

void InventoryContainerButtonController::OnButtonClicked(PanelAndButton& entry) {
    if (&entry == activePanelAndButton) return;
    if (activePanelAndButton) Close(*activePanelAndButton);
    ActivatePanel(entry);
}

void InventoryContainerButtonController::ActivatePanel(PanelAndButton& entry) {
    entry.panel->SetActive(true);
    activePanelAndButton = &entry;
    TabOf(entry).Select();
    for (const Ref<SceneObject>& extra : entry.extraObjects) extra->SetActive(true);
}
