#pragma once

struct MainScene;

// The guided tours of the menu and their veil. They point into every page, so they are built after all the others.
void BuildTutorials(MainScene& scene);
