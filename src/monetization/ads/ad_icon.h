#pragma once

#include "engine/scene/component.h"

// Marks the advertisement badge of a rewarded button, and makes it invisible while rewards are free.
class AdIcon : public Component {
private:
    void OnEnabled() override;
};
