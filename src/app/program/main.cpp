/*
 * Turns the command line into options, opens the log and runs the game in a window. The save path
 * is settled before the log opens, as the log lies in the same folder. A standard exception that
 * reaches main is logged, printed and turned into exit code 1.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>

#include "app/game.h"
#include "engine/net/http.h"
#include "engine/platform/log.h"
#include "engine/platform/window.h"
#include "version.h"

namespace {

constexpr char kName[] = "Zolvane";

void OpenLogBeside(const std::string& savePath) {
    Log::SetListener([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) std::fputs(fmt::format("zolvane: {}\n", line).c_str(), stderr);
    });
    Log::OpenFile(std::filesystem::path(savePath).replace_filename("zolvane.log"));
    Log::Info("{} {} starts", kName, kVersion);
}

void Play(GameOptions options, bool fullscreen) {
    Window window(kName, fullscreen);
    const std::unique_ptr<HttpTransport> network = MakeNetworkTransport();
    // The options take plain pointers to two locals. Both are declared before the game, so they
    // outlive it.
    options.engine.device = &window;
    options.engine.http = network.get();
    options.engine.seed = std::random_device()();
    Game game(options);
    window.Run(game.GetEngine());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        GameOptions options;
        bool fullscreen = false;
        CLI::App app("Zolvane, a one-finger arcade shooter.", "zolvane");
        app.set_version_flag("--version", fmt::format("{} {}", kName, kVersion));
        app.add_option("--save", options.engine.savePath, "Play on this save; the log goes beside it")
            ->type_name("FILE");
        app.add_option("--config", options.configPath, "Settings that replace the shipped ones")->type_name("FILE");
        app.add_flag("--fullscreen", fullscreen, "Fill the screen");
        app.add_flag("--developer", options.engine.developer, "Offer the developer's tools");
        // This macro returns from main on --help, --version or a bad argument, before the log is
        // opened.
        CLI11_PARSE(app, argc, argv);

        // The two parts are joined as plain text, so the folder must end with its separator.
        if (options.engine.savePath.empty()) options.engine.savePath = Window::UserDataFolder(kName) + "save.db";
        OpenLogBeside(options.engine.savePath);
        Play(options, fullscreen);
        Log::Info("Quit cleanly");
        return 0;
    } catch (const std::exception& error) {
        // The listener goes first, or the error would reach stderr twice.
        Log::SetListener({});
        Log::Error("{}", error.what());
        fmt::print(stderr, "zolvane: {}\n", error.what());
        return 1;
    }
}
