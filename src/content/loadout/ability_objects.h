#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"

struct MainScene;
class AbilitySO;

// Gives each ability the object that it puts on the plane, with what it places in the world, and pools their effects.
void FitAbilityObjects(MainScene& scene, const std::vector<std::shared_ptr<AbilitySO>>& abilities);

// What the barrier and the wingman abilities place; a sample is the demonstration's own.
Template BarrierObject(std::shared_ptr<AbilitySO> ability, bool sample);
Template WingmanObject(std::shared_ptr<AbilitySO> ability, bool sample);
