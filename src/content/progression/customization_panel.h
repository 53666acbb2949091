#pragma once

struct MainScene;

// The looks of the plane: their panel, opened from the plane's page, and their picture on that page.
void BuildCustomizationPanel(MainScene& scene);
