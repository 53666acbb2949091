#pragma once

#include "content/widgets/widget.h"

class Image;
struct MainScene;

// The demonstration stage far beside the play area, with its own camera, glow and walls; a self-running copy of every
// ability, ultimate and drone for it; and the announcement of a newly unlocked feature. It needs the loadout's
// managers.
void BuildDemonstrations(MainScene& scene);

// A picture of the demonstration stage, for a pop-up.
Widget<Image> DemoView(MainScene& scene, SceneObject& parent);
