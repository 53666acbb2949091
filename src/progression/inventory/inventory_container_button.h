#pragma once

#include <vector>

#include "core/menu/menu_button_controller.h"
#include "engine/math/color.h"

class DeckSlot;
class Image;
class InventoryContainerButtonController;
class LayoutElement;

// A tab of the inventory. While it is open it widens, its deck slots stand out and the screen takes its colours.
class InventoryContainerButton : public Component {
public:
    static constexpr float kSelectedWidth = 200;  // what the open tab takes before the tabs share the rest

    bool selected = false;
    std::vector<Color> lineColors;  // one for each of the controller's lines
    Ref<InventoryContainerButtonController> inventoryContainerButtonController;
    std::vector<Ref<DeckSlot>> deckSlots;
    Ref<LayoutElement> layoutElement;
    float defaultPreferredWidth = 0;
    Ref<SceneObject> selectionMark;           // the lit frame of the open tab
    std::vector<Ref<Image>> selectionImages;  // the last one turns a quarter whenever this tab opens
    std::vector<Color> selectionColors;       // one for each selection image

    void Select();
    void Deselect();

private:
    void TweenWidth(float from, float to);
    void TurnLastSelectionImage();
};

// Shows one list of the inventory at a time: modules, abilities or ultimates.
class InventoryContainerButtonController : public Component {
public:
    std::vector<PanelAndButton> panelsAndButtons;  // one for each tab
    PanelAndButton* activePanelAndButton = nullptr;
    std::vector<Ref<Image>> lines;  // recoloured for the open tab

    void OpenByIndex(int index);
    void OnButtonClicked(PanelAndButton& entry);
    void ActivatePanel(PanelAndButton& entry);
    void ChangeLineColors(const std::vector<Color>& colors);

private:
    void OnStarted() override;
    void Close(PanelAndButton& entry);
};
