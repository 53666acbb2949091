#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Image;

// Switches its image between the glow that it was built with and a dull, darker look. It answers once it is created.
class UIGlowController : public Component {
public:
    bool changeColor = true;

    void EnableGlow() { Show(defaultGlowIntensity, defaultGlowAmount, defaultColor); }
    void DisableGlow() { Show(0, 1, disabledColor); }

private:
    void OnCreated() override;
    void Show(float intensity, float amount, Color color);

    Ref<Image> image;
    Color defaultColor;
    Color disabledColor;
    float defaultGlowIntensity = 0;
    float defaultGlowAmount = 1;
};

// Switches its image's glow on and off, and leaves its strength and colour alone.
class MaterialGlowController : public Component {
public:
    void SetGlow(bool enabled);
};
