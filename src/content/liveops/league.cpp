#include "content/liveops/league.h"

#include "content/scenes/main_scene.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "liveops/league/leaderboard_helper.h"
#include "liveops/league/leaderboard_manager.h"

namespace {

Sprite FlagOf(std::string countryCode) {
    for (char& letter : countryCode) letter = static_cast<char>(std::tolower(letter));
    return "flags/" + countryCode;
}

}  // namespace

void BuildLeague(MainScene& scene) {
    auto& helper = scene.AddManager<LeaderboardHelper>();
    helper.nickNameTextAsset = Assets::Text("data/rival_names.csv");
    for (const std::string& code : Assets::Data("league").At("countries").Strings())
        helper.countryCodeAndFlags.push_back({code, FlagOf(code)});

    scene.AddManager<LeaderboardManager>();
}
