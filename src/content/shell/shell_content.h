#pragma once

class SceneObject;
struct MainScene;

// The menu's frame, the settings, the advertising gate and the overlays. It is built right after the core.
void BuildShell(MainScene& scene);

// Its parts.
void BuildBottomBar(MainScene& scene);
void BuildSettings(MainScene& scene);
void BuildDeveloperTools(MainScene& scene);

void AddDeveloperHand(SceneObject& root);
