#pragma once

struct MainScene;

// The inventory: the plane and its loadout, the lists of modules, abilities and ultimates, and their pop-ups. It needs
// the modules, abilities and ultimates with their managers.
void BuildInventoryPage(MainScene& scene);
