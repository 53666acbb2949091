#pragma once

#include "engine/scene/component.h"

// Moves its object, a fingertip, along a figure of eight about its parent's centre.
class DragHint : public Component {
public:
    Vec2 reach;

private:
    void Update() override;

    float phase = 0;
};
