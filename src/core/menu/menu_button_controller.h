#pragma once

#include <vector>

#include "core/menu/panel_type.h"
#include "core/singleton.h"

class Button;

// One page of the menu, with its button in the bottom bar.
struct PanelAndButton {
    Ref<SceneObject> panel;
    PanelType panelType = PanelType::FIGHT;
    Ref<Button> button;  // its object carries a MenuButton
    std::vector<Ref<SceneObject>> extraObjects;
    Signal<bool> OnPanelEnabled;
};

// The bottom bar: shows one page at a time, starting with the first of its list.
class MenuButtonController : public Singleton<MenuButtonController> {
public:
    std::vector<PanelAndButton> panelsAndButtons;
    bool lockMenuButtons = false;
    Signal<PanelType> OnPanelActivated;

    PanelAndButton& Entry(PanelType type);  // throws if there is no such page
    bool IsActive(PanelType type) const;

    void OnButtonClicked(PanelAndButton& entry);
    void ActivatePanel(PanelAndButton& entry);  // without hiding the current one

private:
    void OnStarted() override;

    PanelAndButton* activePanelAndButton = nullptr;
};
