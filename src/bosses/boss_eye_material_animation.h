#pragma once

#include "engine/scene/component.h"

// Pulses the glow of the eye sprite on its object.
class BossEyeMaterialAnimation : public Component {
private:
    void OnStarted() override;
};
