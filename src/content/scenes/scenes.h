#pragma once

// The splash is scene 0, and the main scene, where everything else happens, is scene 1.
void RegisterScenes();
