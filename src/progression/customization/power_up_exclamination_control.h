#pragma once

#include "engine/scene/component.h"
#include "progression/customization/unlockable_item_data.h"

// On the button that opens the looks: a mark while some unlocked look has not been seen since it was won.
class PowerUpExclaminationControl : public Component {
public:
    Ref<SceneObject> exclamationMarkTransform;
    UnlockableItems unlockableItems;

    static std::string SeenKey(const UnlockableItemData& item) { return item.itemId + "_HaveSeen"; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Seen();
};
