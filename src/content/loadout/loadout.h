#pragma once

struct MainScene;

// The modules, abilities, ultimates and drones with their managers. It needs the planes.
void BuildLoadout(MainScene& scene);
