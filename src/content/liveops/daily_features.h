#pragma once

struct MainScene;

// The shop's daily features (the free rewards, the chest and the card offers) with the menu's button to them, the
// login calendar, and the space vault.
void BuildDailyFeatures(MainScene& scene);
