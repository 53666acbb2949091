#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

// A plane's trigger.
class PlaneAttackInputController : public Component {
public:
    bool attackEnabled = false;
};

// The player's trigger is held for as long as the finger is down.
class PlayerAttackInputController : public PlaneAttackInputController {
private:
    void Update() override { attackEnabled = Input::Held(); }
};
