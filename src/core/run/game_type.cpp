/*
 * Turns statuses and game types into text by indexing arrays whose order must match the
 * enumerators in the header.
 */
#include "core/run/game_type.h"

#include <array>

const char* NameOf(GameStatus status) {
    constexpr std::array kNames{"MENU", "GAME", "SUCCESS", "FAIL"};
    return kNames.at(static_cast<int>(status));
}

const char* NameOf(GameType type) {
    constexpr std::array kNames{"LEVEL", "ENDLESSWAVE", "SNAKE", "WALL", "PVP", "VOVAZUVPROTOCOL"};
    return kNames.at(static_cast<int>(type));
}
