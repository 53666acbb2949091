#pragma once

#include "engine/scene/component.h"

// Keeps the sprites below it hidden until a run starts.
class InGameParallax : public Component {
private:
    void OnCreated() override;
};
