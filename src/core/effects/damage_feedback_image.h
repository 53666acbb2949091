#pragma once

#include "engine/scene/component.h"

class Image;

// The flash of a hit. Its object is shown by the plane, and hides itself.
class DamageFeedbackImage : public Component {
public:
    Ref<Image> targetImage;
    bool fadeEffect = false;

private:
    void OnEnabled() override;

    bool fadeEffectActive = false;
};
