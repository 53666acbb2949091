#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

class AnalyticsSink;
class LocalPublisherSdk;
class StandInScreens;

struct GameOptions {
    EngineOptions engine;
    std::string configPath;  // empty: the shipped configuration

    // Left out: the placeholder screens, and a file beside the save.
    std::shared_ptr<StandInScreens> screens;
    std::shared_ptr<AnalyticsSink> analytics;
};

// One launch of the game, from the splash to a clean quit. The program and the driver both run this.
class Game {
public:
    static constexpr int kSplashScene = 0;
    static constexpr int kMainScene = 1;

    explicit Game(const GameOptions& options);

    Engine& GetEngine() { return engine; }
    LocalPublisherSdk& Sdk() { return sdk; }

private:
    Engine engine;
    LocalPublisherSdk& sdk;
};
