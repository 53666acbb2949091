#pragma once

#include "engine/scene/component.h"

// The ultimate's pickup. It hops out of a dying ball, tumbles down, and is lost if the plane misses it.
class UltimateObject : public Component {
    void OnEnabled() override;
    void Update() override;
};
