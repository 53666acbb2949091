#pragma once

#include "engine/ui/pointer_target.h"

class Button;

// Hands a tap on its object to the nearest button on or above it, which answers the press as if it were its own.
class ClickForwarder : public PointerTarget {
public:
    void OnPress(Vec2 point) override;
    void OnRelease() override;
    void OnTap() override;

private:
    Ref<Button> Target() const;
};
