#pragma once

#include <vector>

#include "engine/scene/component.h"

// One level of the campaign: the bosses that may end its stages.
class Level : public Component {
public:
    std::vector<Template> bosses;  // each carries a Boss
};
