// The bot in the modes that open from the fight page: it goes in by their own controls, plays a run as it plays a
// level, and passes their results on the way back to the menu.
#include <fmt/format.h>

#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "drive/screen.h"
#include "engine/ui/canvas.h"
#include "modes/race/endless_wave_manager.h"
#include "modes/race/endless_wave_spawner.h"

namespace {

constexpr float kSettleTime = 0.6f;
constexpr float kLongestMatchmaking = 10;
constexpr const char* kRaceResults[] = {"RaceWinPopUp/Window/Body/Claim", "RaceFailPopUp/Window/Body/Claim"};

GameStatus Status() {
    return GameManager::Instance()->gameStatus;
}

std::string StageCard(int stage) {
    return stage == 1 ? std::string("BossRushStage") : fmt::format("BossRushStage[{}]", stage);
}

void Open(Bot& bot, std::string_view control) {
    bot.Visit("Buttons/Fight");
    if (!bot.Visit(control)) throw DriverError(fmt::format("{} cannot be opened. {}", control, Screen::ListTappable()));
}

// The race board takes taps once it has filled and found the player's row.
void WaitForTheBoard(Driver& game) {
    game.StepUntil([] { return EndlessWaveManager::Instance()->panel->interactable; });
}

}  // namespace

bool Bot::PlayBossRush(int stage, std::string_view phase) {
    Open(*this, "BossRushButton");
    if (game.CanTap("BossRushIntro/Window/Body/Play")) {
        game.Tap("BossRushIntro/Window/Body/Play");
        game.Step(kSettleTime);
    }
    game.TapWhenReady(fmt::format("{}/Phases/{}", StageCard(stage), phase));
    game.Step(kSettleTime);
    game.TapWhenReady("BossRushPhase/Window/Body/Fight");
    game.StepUntil([] { return Status() == GameStatus::GAME; });
    const bool won = FinishRun();
    ClearTheWay();  // the end panel's claim, and the reload
    return won;
}

int Bot::PlayRace() {
    Open(*this, "RaceButton");
    WaitForTheBoard(game);
    // A race that is over is claimed first, and the board opened again on none.
    for (const char* claim : kRaceResults) {
        if (!game.TryStepUntil([&] { return game.CanTap(claim); }, 1)) continue;
        game.Tap(claim);
        game.Step(kSettleTime * 5);
        game.TapWhenReady("RaceBoard/Window/Close");
        Open(*this, "RaceButton");
        WaitForTheBoard(game);
    }
    if (game.CanTap("EnterRace")) {
        game.Tap("EnterRace");
        game.StepUntil([&] { return game.CanTap("StartRun") && EndlessWaveManager::Instance()->panel->interactable; },
                       kLongestMatchmaking);
    }
    game.TapWhenReady("StartRun");
    game.StepUntil([] { return Status() == GameStatus::GAME; });
    FinishRun();
    const int waves = EndlessWaveSpawner::Instance()->waveIndex;
    ClearTheWay();  // the board counts the run in, and the scene reloads
    return waves;
}
