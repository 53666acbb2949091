#pragma once

#include "engine/math/color.h"

class SceneObject;

// Nebulae and slowly falling stars over the whole screen, in the world or under a canvas. `haze` tints the upper one.
void AddSky(SceneObject& parent, Color haze);

// The main camera with its bloom volume, and the sky behind everything. Every scene starts with it.
SceneObject& BuildCameraAndSky();
