#pragma once

#include "engine/render/sprite.h"
#include "plane/stats/stat.h"

// One model of plane, with the stats that it starts a run on.
struct PlaneProfile {
    std::string planeName;
    Sprite planeIcon;
    std::vector<Stat> stats;
};

// The model that the player flies, kept inside a list of `planeCount` whatever the save says.
int SelectedPlaneIndex(int planeCount);
inline constexpr std::string_view kSelectedPlaneIndexKey = "SelectedPlaneIndex";
