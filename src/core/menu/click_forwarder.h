#pragma once

#include "engine/ui/pointer_target.h"

// Hands a tap on its object to the nearest button on or above it.
class ClickForwarder : public PointerTarget {
public:
    void OnTap() override;
};
