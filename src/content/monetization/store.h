#pragma once

struct MainScene;

// The IAPManager, with the cards of its two packs.
void BuildStore(MainScene& scene);
