#pragma once

enum class GameStatus { MENU, GAME, SUCCESS, FAIL };

enum class GameType { LEVEL, ENDLESSWAVE, SNAKE, WALL, PVP, VOVAZUVPROTOCOL };

enum class LevelType { EASY, MEDIUM, HARD, BRIDGE, SNAKE, WALL };

// Whether a run of this type is a level of the road, rather than one of the extra modes.
constexpr bool IsCampaign(GameType type) {
    return type == GameType::LEVEL || type == GameType::SNAKE || type == GameType::WALL;
}

// The enumerator's own name, as in "MENU" or "ENDLESSWAVE".
const char* NameOf(GameStatus status);
const char* NameOf(GameType type);
