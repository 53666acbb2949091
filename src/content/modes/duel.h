#pragma once

struct MainScene;

// The duel: its menu button and period screen, the matchmaking reel, the arena's dividing line and spawner, the
// duel's own display, the pause that waits for the opponent, and the two end panels.
void BuildDuel(MainScene& scene);
