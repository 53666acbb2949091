/*
 * Maps each currency to its name by position, so the table must follow the enum's order.
 */
#include "core/economy/item_type.h"

#include <array>

const char* NameOf(ItemType type) {
    constexpr std::array<const char*, kItemTypeCount> kNames{"Coin",     "Trophy",       "Gem",
                                                             "BossCell", "ReviveSkipIt", "LeaderBoardTrophy"};
    return kNames.at(static_cast<int>(type));
}
