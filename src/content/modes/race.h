#pragma once

struct MainScene;

// Vuvirazor Aved: its menu entry, race board, matchmaking, results, the run's wave label and its spawner.
void BuildRace(MainScene& scene);
