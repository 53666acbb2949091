#pragma once

#include "engine/scene/component.h"

// Wobbles its object each time that it appears.
class PunchRotate : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override { wobble.Complete(); }

    Tween wobble;
};
