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

const Ops::Table kOps({{"bot", LetBotPlay}});

}  // namespace
