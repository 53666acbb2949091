#pragma once

#include <memory>
#include <vector>

struct MainScene;
class DroneSO;

// Gives each drone its object, and pools what the drones fire.
void FitDroneObjects(MainScene& scene, const std::vector<std::shared_ptr<DroneSO>>& drones);
