#pragma once

#include <memory>

#include "engine/scene/component.h"

class Button;
class Image;
class UnlockableItemData;

// One item's button in the customization panel: locked, unlocked, or worn.
class CustimizationItemHolder : public Component {
public:
    std::shared_ptr<UnlockableItemData> itemData;
    Ref<Image> imageHolder;
    Ref<SceneObject> lockIcon;
    Ref<SceneObject> selectionIcon;
    Ref<Button> button;

    // Raised after any holder has selected its item.
    static Signal<const UnlockableItemData&>& OnItemSelected();

    const std::shared_ptr<UnlockableItemData>& ItemData() const { return itemData; }
    void SetItemData(std::shared_ptr<UnlockableItemData> data);
    void Initialize();
    void SelectItem();
    void UpdateVisualState();
    void RefreshVisualState() { UpdateVisualState(); }
    void UpdateSiblingStates();

private:
    void OnCreated() override;
    void OnEnabled() override { Initialize(); }
    void OnStarted() override { UpdateVisualState(); }
};
