#pragma once

#include <memory>
#include <vector>

struct MainScene;
class UltimateSO;

// Gives each ultimate the component that it adds to the plane, and pools the laser's beam.
void FitUltimateEffects(MainScene& scene, const std::vector<std::shared_ptr<UltimateSO>>& ultimates);
