/*
 * Keeps one menu page open at a time. On start it hides each page and opens the first; a tap then
 * hides the open page, reports it closed, and hands the new one to ActivatePanel, which raises the
 * signals for its opening.
 */
#include "core/menu/menu_button_controller.h"

#include <stdexcept>

#include "core/menu/menu_button.h"
#include "engine/ui/button.h"

namespace {

void ShowExtras(const PanelAndButton& entry, bool shown) {
    for (const auto& extra : entry.extraObjects) SetShown(extra, shown);
}

void Hide(const PanelAndButton& entry) {
    entry.panel->SetActive(false);
    entry.button->Get<MenuButton>()->DeSelect();
    ShowExtras(entry, false);
}

}  // namespace

PanelAndButton& MenuButtonController::Entry(PanelType type) {
    for (PanelAndButton& entry : panelsAndButtons) {
        if (entry.panelType == type) return entry;
    }
    throw std::out_of_range("The menu has no such page");
}

bool MenuButtonController::IsActive(PanelType type) const {
    return activePanelAndButton && activePanelAndButton->panelType == type;
}

void MenuButtonController::OnStarted() {
    for (const PanelAndButton& entry : panelsAndButtons) Hide(entry);
    if (!panelsAndButtons.empty()) ActivatePanel(panelsAndButtons.front());
    // The handler keeps the type and looks the page up on each click, so of two entries with one
    // type the first would open.
    for (const PanelAndButton& entry : panelsAndButtons)
        entry.button->OnClick.Add(this, [this, type = entry.panelType] { OnButtonClicked(Entry(type)); });
}

void MenuButtonController::OnButtonClicked(PanelAndButton& entry) {
    if (lockMenuButtons || &entry == activePanelAndButton) return;
    if (activePanelAndButton) {
        Hide(*activePanelAndButton);
        activePanelAndButton->OnPanelEnabled(false);
    }
    ActivatePanel(entry);
}

void MenuButtonController::ActivatePanel(PanelAndButton& entry) {
    entry.panel->SetActive(true);
    // Points into panelsAndButtons, so that list must not grow or shrink from here on. Set before
    // the signals, so that handlers asking IsActive see the new page.
    activePanelAndButton = &entry;
    entry.button->Get<MenuButton>()->Select();
    ShowExtras(entry, true);
    entry.OnPanelEnabled(true);
    OnPanelActivated(entry.panelType);
}
