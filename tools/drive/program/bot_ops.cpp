#include <optional>

#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "drive/program/ops.h"

namespace {

// The same bot from one call to the next, so that a run played in short steps keeps what the bot has seen: a new one
// would be blind for its reaction time at the start of every call.
Bot& SessionBot(Driver& game, bool invulnerable) {
    static std::optional<Bot> bot;
    static const Driver* botsGame = nullptr;
    static bool botsInvulnerable = false;
    if (!bot || botsGame != &game || botsInvulnerable != invulnerable) {
        bot.emplace(game, BotOptions{.invulnerable = invulnerable});
        botsGame = &game;
        botsInvulnerable = invulnerable;
    }
    return *bot;
}

void LetBotPlay(Driver& game, const Json& request, Json& answer) {
    const float seconds = request.At("seconds").Float();
    game.Running();
    Bot& bot = SessionBot(game, request["invulnerable"].Bool(false));
    if (GameManager::Instance()->gameStatus == GameStatus::MENU) bot.StartLevel();
    bot.Play(seconds);
    Ops::AddState(game, answer);
}

// A mode from the menu back to the menu, entered and passed through its own controls.
void PlayMode(Driver& game, const Json& request, Json& answer) {
    game.Running();
    Bot bot(game, {.invulnerable = request["invulnerable"].Bool(false)});
    const Json& name = request.At("name");
    if (name.String() == "boss_rush") {
        answer.Set("won", bot.PlayBossRush(request["stage"].Int(1), request["phase"].String("Easy")));
    } else if (name.String() == "race") {
        answer.Set("waves", bot.PlayRace());
    } else {
        name.Reject("expected \"boss_rush\" or \"race\"");
    }
    Ops::AddState(game, answer);
}

const Ops::Table kOps({{"bot", LetBotPlay}, {"mode", PlayMode}});

}  // namespace
