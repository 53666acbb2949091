#pragma once

#include "engine/scene/component.h"

// Fades the panels under its object while that is shown, so that their glow does not shine through.
class GlowDisabler : public Component {
private:
    void OnEnabled() override { Dim(true); }
    void OnDisabled() override;
    void OnApplicationQuit() override { isQuitting = true; }

    void Dim(bool dimmed);

    bool isQuitting = false;
};
