#pragma once

#include <string>

#include "engine/engine.h"
#include "services/configuration.h"

struct GameOptions {
    EngineOptions engine;
    std::string configPath;  // empty: the shipped configuration
};

// One launch of the game, from the splash to a clean quit. The program and the driver both run this.
class Game {
public:
    static constexpr int kSplashScene = 0;
    static constexpr int kMainScene = 1;

    explicit Game(const GameOptions& options);

    Engine& GetEngine() { return engine; }

private:
    Configuration configuration;
    Engine engine;  // last, since components use everything above until they are destroyed
};
