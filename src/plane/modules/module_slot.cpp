/*
 * Opens the module pop-up on this card's own module.
 */
#include "plane/modules/module_slot.h"

#include "plane/modules/item_selection_panel.h"

void ModuleSlot::SelectSlot() {
    ItemSelectionPanel::Instance()->OpenItemSelectionPanel(myPlaneModule);
}
