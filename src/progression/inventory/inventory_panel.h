#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

// The inventory page: the selected plane over its loadout. Each time it opens, the deck and the module cards are
// brought up to date.
class InventoryPanel : public Component {
public:
    Ref<Image> planeImage;
    Ref<Text> planeNameText;  // may be empty

private:
    void OnEnabled() override;
};
