#pragma once

#include "engine/scene/component.h"

// Makes one copy of `container` when it is created.
class GameContainerLoader : public Component {
public:
    Template container;

private:
    void OnCreated() override { Instantiate(container); }
};
