#pragma once

struct MainScene;

// The reward table, the pop-up with a level's stages, and the panel that lists cards. It needs the drones.
void BuildLevelRewards(MainScene& scene);
