#pragma once

#include "engine/scene/component.h"

class Image;

// The red edge of the screen at a hit. Switch its object on; it switches itself off.
class DamageFeedbackImage : public Component {
public:
    Ref<Image> targetImage;
    bool fadeEffect = false;

private:
    void OnEnabled() override;

    bool fadeEffectActive = false;
};
