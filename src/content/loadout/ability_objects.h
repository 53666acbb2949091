#pragma once

#include <memory>
#include <vector>

struct MainScene;
class AbilitySO;

// Gives each ability the object that it puts on the plane, with what it places in the world, and pools their effects.
void FitAbilityObjects(MainScene& scene, const std::vector<std::shared_ptr<AbilitySO>>& abilities);
