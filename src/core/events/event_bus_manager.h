#pragma once

#include "engine/scene/component.h"

// Outlives the scenes, and drops every subscription of the EventBus when one is unloaded.
class EventBusManager : public Component {
public:
    bool clearOnSceneChange = true;

private:
    void OnCreated() override;
};
