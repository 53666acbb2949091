#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

// The inventory page: the selected plane over its loadout. Each time it opens, the deck and the module cards are
// brought up to date.
class InventoryPanel : public Component {
public:
    Ref<Image> planeImage;
    Ref<Text> planeNameText;               // may be empty
    Ref<SceneObject> planeModuleAnimator;  // the plane, which answers each module put on it

    void PlayEquipAnimation();

private:
    void OnEnabled() override;
};
