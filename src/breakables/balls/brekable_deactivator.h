#pragma once

#include "engine/scene/component.h"

// A zone past which balls touch nothing more, until they have left the field.
class BrekableDeactivator : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};
