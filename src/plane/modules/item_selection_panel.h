#pragma once

#include "plane/modules/plane_module.h"
#include "progression/cards/feature_pop_up.h"

// The module pop-up: what each level adds, its cards and price, level-up, and equip or unequip.
class ItemSelectionPanel : public FeaturePopUp {
public:
    static Ref<ItemSelectionPanel> Instance();  // it lives on its own pop-up, hidden or not

    Ref<SceneObject> panelTransform;  // what opens and closes
    Ref<SceneObject> equipBtn;
    Ref<SceneObject> unequipBtn;
    Ref<SceneObject> slotsFullBtn;
    Ref<SceneObject> blackTransparent;  // over a module that is still locked
    std::shared_ptr<PlaneModule> selectedPlaneModule;

    void OpenItemSelectionPanel(std::shared_ptr<PlaneModule> planeModule);
    void ClosePanel();
    void EquipItem();
    void UnEquipItem();
    void LevelUpModule();

private:
    void PanelInit();
};
