#pragma once

#include "engine/scene/component.h"

class DomeBridgeWall;

// A zone past which balls touch nothing more, until they have left the field.
class BrekableDeactivator : public Component {
public:
    // The dome of a bridge level lies on this same line, and a ball that reaches it must cost the dome first.
    Ref<DomeBridgeWall> domeOnThisLine;

private:
    void OnTriggerEnter(Collider& other) override;
};
