#pragma once

// The currencies. Their names are part of the save's keys.
enum class ItemType { Coin, Trophy, Gem, BossCell, ReviveSkipIt, LeaderBoardTrophy };

inline constexpr int kItemTypeCount = 6;

const char* NameOf(ItemType type);
