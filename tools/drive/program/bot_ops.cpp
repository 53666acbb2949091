#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "drive/program/ops.h"

namespace {

void LetBotPlay(Driver& game, const Json& request, Json& answer) {
    const float seconds = request.At("seconds").Float();
    game.Running();
    Bot bot(game, {.invulnerable = request["invulnerable"].Bool(false)});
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
