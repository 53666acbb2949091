#pragma once

#include "content/scenes/main_scene.h"

// The menu's plane page: the plane on its pedestal, the planes still to earn, and the three upgrades.
void BuildPlaneUpgradePage(MainScene& scene);
