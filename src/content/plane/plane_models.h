#pragma once

#include <memory>

#include "engine/math/color.h"
#include "plane/stats/plane_profile.h"

// A model of plane, as data/planes.json describes it.
struct PlaneModel {
    std::shared_ptr<PlaneProfile> profile;
    Color flame;
    std::vector<Vec2> engines;  // where the flames start, in world units from its centre
};

// In the order in which they are earned.
std::vector<PlaneModel> LoadPlaneModels();
