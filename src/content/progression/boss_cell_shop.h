#pragma once

struct MainScene;

// The pop-up that sells boss cells for gems, opened from the skill tree's page. It needs the tree's page.
void BuildBossCellShop(MainScene& scene);
