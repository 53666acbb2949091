#pragma once

#include <vector>

#include "core/menu/menu_button_controller.h"

class DeckSlot;
class InventoryContainerButtonController;

// A tab of the inventory. While it is open its deck slots stand out.
class InventoryContainerButton : public Component {
public:
    bool selected = false;
    Ref<InventoryContainerButtonController> inventoryContainerButtonController;
    std::vector<Ref<DeckSlot>> deckSlots;
    Ref<SceneObject> selectionMark;  // the lit frame of the open tab

    void Select();
    void Deselect();
};

// Shows one list of the inventory at a time: modules, abilities or ultimates.
class InventoryContainerButtonController : public Component {
public:
    std::vector<PanelAndButton> panelsAndButtons;  // one for each tab
    PanelAndButton* activePanelAndButton = nullptr;

    void OpenByIndex(int index);
    void OnButtonClicked(PanelAndButton& entry);
    void ActivatePanel(PanelAndButton& entry);

private:
    void OnStarted() override;
    void Close(PanelAndButton& entry);
};
