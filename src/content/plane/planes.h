#pragma once

#include "content/scenes/main_scene.h"
#include "plane/control/plane_controller.h"

// A whole plane with all its models, but for what steers it: add a PlaneMovementController of some kind.
SceneObject& BuildPlane(MainScene& scene, std::string name, PlaneType type);

// Both planes with their locator, their bullets and the player's hearts.
void BuildPlanes(MainScene& scene);
