/*
 * Maps an item type to its icon, using the enum value as the table index.
 */
#include "content/core/currency_art.h"

#include <array>

Sprite CurrencyIcon(ItemType type) {
    // The order must follow ItemType. A name left out at the end still compiles, as a null
    // pointer; an index beyond the table throws.
    constexpr std::array<const char*, kItemTypeCount> kIcons{"currency/coin",   "currency/trophy",
                                                             "currency/gem",    "currency/boss_cell",
                                                             "currency/revive", "currency/league_trophy"};
    return kIcons.at(static_cast<int>(type));
}
