// What `state` tells of the run.
#include "core/run/game_manager.h"
#include "drive/program/ops.h"

namespace {

// Asking for the instance would make a manager in the splash, which has none.
void AddRun(Json& state) {
    Ref<GameManager> run = Scenes::Find<GameManager>();
    state.Set("status", NameOf(run ? run->gameStatus : GameStatus::MENU));
    state.Set("gameType", NameOf(run ? run->gameType : GameType::LEVEL));
}

const Ops::StateFields kRunFields(AddRun);

}  // namespace
