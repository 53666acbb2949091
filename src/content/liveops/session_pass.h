#pragma once

struct MainScene;

// The session pass with its season tasks: the rules, the Pass button on the fight page and its screen. It comes
// before the core, since the season tasks must be listening when the GameManager starts.
void BuildSessionPass(MainScene& scene);
