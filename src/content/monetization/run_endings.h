#pragma once

struct MainScene;

// What a player meets when the plane falls or the level is won.
void BuildRevivePanel(MainScene& scene);
void BuildResultPages(MainScene& scene);
