#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"

struct MainScene;
class DroneSO;

// Gives each drone its object, and pools what the drones fire.
void FitDroneObjects(MainScene& scene, const std::vector<std::shared_ptr<DroneSO>>& drones);

// The demonstration's copy of a drone; empty for a kind that has none.
Template DroneSampleObject(const std::shared_ptr<DroneSO>& drone);
