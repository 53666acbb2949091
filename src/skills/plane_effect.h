#pragma once

#include "engine/scene/component.h"

// The base of everything that a skill card, a module or an ultimate adds to a plane.
class PlaneEffect : public Component {};
