#pragma once

#include "engine/scene/component.h"

// What an ability does when it fires. Its object is a child of the plane and rides with it.
class Ability : public Component {
public:
    virtual void Use() = 0;
};
