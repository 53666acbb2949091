/*
 * Fills the pop-up from the selected module and hands its buttons on to ModuleManager. Opening
 * stores the module first, because PanelInit and the button handlers work on it. A level-up draws
 * the panel again, while equipping and unequipping close it.
 */
#include "plane/modules/item_selection_panel.h"

#include "core/run/level_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/transition.h"
#include "plane/modules/module_manager.h"

Ref<ItemSelectionPanel> ItemSelectionPanel::Instance() {
    return Scenes::Find<ItemSelectionPanel>(Include::Inactive);
}

void ItemSelectionPanel::OpenItemSelectionPanel(std::shared_ptr<PlaneModule> planeModule) {
    selectedPlaneModule = std::move(planeModule);
    Transition::Show(*panelTransform);
    PanelInit();
}

void ItemSelectionPanel::PanelInit() {
    PlaneModule& module = *selectedPlaneModule;
    bool locked = !module.IsUnlocked();
    ShowFeature(module, locked);
    // A module's "MAX" keeps the colour that its card count would have: short of the last need, red.
    if (module.IsMaxed()) cardCountText->color = module.HasEnoughCards(0) ? kWhite : kShortColor;
    SetShown(blackTransparent, locked);
    // Opening the panel counts as having seen the module, locked or not. The flag is saved before
    // the badges are worked out again.
    module.SetModuleSeen();
    ModuleManager::Instance()->NewModuleUnlockedControl();

    bool equipped = module.IsEquipped();
    bool room = ModuleManager::Instance()->HasEmptySlot();
    // At most one of the three shows. A locked module that is not equipped gets none, and a full
    // deck puts the slots-full button in place of equip.
    SetShown(unequipBtn, equipped);
    SetShown(equipBtn, !equipped && room && !locked);
    SetShown(slotsFullBtn, !equipped && !room && !locked);
}

void ItemSelectionPanel::ClosePanel() {
    Transition::Hide(*panelTransform);
}

void ItemSelectionPanel::EquipItem() {
    ClosePanel();
    ModuleManager::Instance()->EquipModule(selectedPlaneModule);
}

void ItemSelectionPanel::UnEquipItem() {
    ClosePanel();
    ModuleManager::Instance()->UnEquipModule(selectedPlaneModule);
}

void ItemSelectionPanel::LevelUpModule() {
    ModuleManager::Instance()->LevelUpModule(*selectedPlaneModule);
    PanelInit();
}
