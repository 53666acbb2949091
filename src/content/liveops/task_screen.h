#pragma once

struct MainScene;

// The task screen with its daily and weekly pages, the week's star track, and the chest panel that the track opens.
void BuildTaskScreen(MainScene& scene);
