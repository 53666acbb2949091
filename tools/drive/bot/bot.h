#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "drive/bot/pilot.h"
#include "drive/driver.h"

struct BotOptions {
    bool invulnerable = false;
    bool moves = true;  // off: it holds the finger down and the plane still
};

// Plays as a fair human would, through the pointer alone. It makes no purchase and watches no advertisement. Where
// nothing leads on, it throws a DriverError.
//
//     Bot bot(game, {.invulnerable = true});
//     bot.StartLevel();
//     bot.PlayUntil([&] { return game.Shows("BOSS"); });
class Bot {
public:
    static constexpr float kLongestRun = 20 * 60;

    explicit Bot(Driver& game, BotOptions options = {}) : game(game), options(options) {}

    // In a run. These fly, pick cards and decline a revive; they stop when the run is decided, before its results.
    void Play(float seconds);
    bool PlayUntil(const std::function<bool()>& test, float maxSeconds = kLongestRun);  // whether the test came true
    bool FinishRun();                                                                   // whether it was won

    // Passes panels, results, pop-ups and tutorials, until the plane can be flown or the menu used.
    void ClearTheWay();
    void StartLevel();  // unless a run is going on
    bool PlayLevel();   // from the menu back to the menu; whether it was won
    void DoChores();    // claims and buys what it can: see chores.cpp

    // The modes, from the menu back to the menu, through their own controls: see modes.cpp.
    bool PlayBossRush(int stage, std::string_view phase);  // stage 1 to 7, phase "Easy", "Medium" or "Hard"; won?
    int PlayRace();  // a run of the race, which it enters first when none runs; the waves completed

    // For chores: clears the way, taps the control if that can be done, and waits for the screen to answer.
    bool Visit(std::string_view control);

    Driver& game;

private:
    void PlayFrame();
    void WaitOrTap();
    void SetUntouchable(bool untouchable);

    BotOptions options;
    std::optional<Pilot> pilot;  // a new one for each run
    Ref<SceneObject> plane;
    int framesBlocked = 0;
};
