/*
 * Ties each scene's name to the function that builds it, splash first.
 */
#include "content/scenes/scenes.h"

#include "content/scenes/main_scene.h"
#include "content/scenes/splash_scene.h"

void RegisterScenes() {
    Scenes::Register("Splash", BuildSplashScene);
    Scenes::Register("Main", BuildMainScene);
}
