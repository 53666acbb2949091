#pragma once

struct MainScene;

// The campaign's road on the fight page, with its scenery and the play button. It needs the level rewards.
void BuildLevelRoad(MainScene& scene);
