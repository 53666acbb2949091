#include "app/game.h"

#include "content/scenes/scenes.h"
#include "engine/scene/scenes.h"

Game::Game(const GameOptions& options)
    : configuration(options.configPath.empty() ? Configuration::Shipped()
                                               : Configuration::FromFile(options.configPath)),
      engine(options.engine) {
    RegisterScenes();
    Scenes::Load(kSplashScene);
}
