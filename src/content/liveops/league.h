#pragma once

struct MainScene;

// The weekly league, and the names and flags of all made-up players.
void BuildLeague(MainScene& scene);
