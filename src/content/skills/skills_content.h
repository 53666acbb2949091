#pragma once

#include "content/scenes/main_scene.h"

// The catalogue of cards, the panel that offers them, and the experience that earns an offer. It needs the planes.
void BuildSkills(MainScene& scene);
