#pragma once

struct MainScene;

// What the plane flies past in a run: a far planet, and layers of dust that fall the faster the nearer they are.
void BuildRunScenery(MainScene& scene);
