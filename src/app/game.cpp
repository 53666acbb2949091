/*
 * Brings up one launch: the engine is built, the local services are installed with defaults for
 * whatever the options leave out, and the splash scene loads once the scenes are registered.
 */
#include "app/game.h"

#include "content/scenes/scenes.h"
#include "content/shell/placeholder_screens.h"
#include "engine/scene/scenes.h"
#include "publisher_sdk/zph/zph_ad_network.h"
#include "services/local/local_services.h"

namespace {

std::shared_ptr<AnalyticsSink> AnalyticsBeside(const std::string& savePath) {
    // Without a save path there is no folder to write beside, so the sink stays null.
    if (savePath.empty()) return nullptr;
    return std::make_shared<AnalyticsFile>(std::filesystem::path(savePath).replace_filename("analytics.jsonl"));
}

LocalPublisherSdk& InstallServices(const GameOptions& options) {
    return InstallLocalServices(
        options.configPath.empty() ? Configuration::Shipped() : Configuration::FromFile(options.configPath),
        options.screens ? options.screens : std::make_shared<PlaceholderScreens>(),
        options.analytics ? options.analytics : AnalyticsBeside(options.engine.savePath),
        std::make_shared<ZphAdNetwork>());
}

}  // namespace

// Members are built in the order of their declaration, so the engine exists before the services
// are installed.
Game::Game(const GameOptions& options) : engine(options.engine), sdk(InstallServices(options)) {
    RegisterScenes();
    Scenes::Load(kSplashScene);
}
