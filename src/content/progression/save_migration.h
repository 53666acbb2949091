#pragma once

struct MainScene;

// What mends the saves of earlier versions. It needs the plane's upgrades and the whole loadout.
void BuildSaveMigration(MainScene& scene);
