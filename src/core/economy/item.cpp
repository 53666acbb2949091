/*
 * Reads and writes one currency's balance directly in the save, with no copy in memory that could
 * go stale. SetAmount is the one way to write it: it stores the value, refreshes the texts and
 * raises the signal. Change builds on it with rounding, doubled income and a time stamp.
 */
#include "core/economy/item.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/economy/economy_manager.h"
#include "core/numbers/format_number.h"
#include "engine/storage/save.h"
#include "engine/ui/text.h"

Item::Item(ItemType type)
    : itemType(type),
      key(fmt::format("{}_Amount", NameOf(type))),
      dateTimeKey(fmt::format("{}_DateTime", NameOf(type))) {}

void Item::Initiliaze() {
    // Writes the balance back unchanged, for the sake of the texts and listeners that SetAmount
    // refreshes.
    SetAmount(Amount());
}

float Item::Amount() const {
    return Save::GetFloat(key);
}

void Item::SetAmount(float amount) {
    // The save reads infinity as 0, which would wipe the balance.
    constexpr float kMost = std::numeric_limits<float>::max();
    // Has to come first, because UpdateUI reads the balance back from the save.
    Save::SetFloat(key, Clamp(amount, -kMost, kMost));
    UpdateUI();
    OnChangeAmount();
}

void Item::Change(float deltaAmount, bool isEnableForIncomeMultiplier) {
    float change = Round(deltaAmount);
    bool isIncome = itemType == ItemType::Coin && isEnableForIncomeMultiplier && change > 0;
    // Doubles after rounding, and only for coins gained: 2.6 becomes 3 and then 6.
    if (isIncome && EconomyManager::Instance()->doubleIncomeEnabled) change *= 2;
    SetAmount(Amount() + change);
    SetLastTimeAdd(DateTime::LocalNow());
}

DateTime Item::LastTimeAdd() const {
    DateTime::Fields at;
    int fieldsRead = std::sscanf(Save::GetString(dateTimeKey).c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &at.month, &at.day,
                                 &at.year, &at.hour, &at.minute, &at.second);
    // Without all six fields, as when nothing is stored yet, the answer is the present time. The
    // order, month first, must match SetLastTimeAdd.
    return fieldsRead == 6 ? DateTime::From(at, DateTime::Kind::Local) : DateTime::LocalNow();
}

void Item::SetLastTimeAdd(DateTime time) {
    DateTime::Fields at = time.Split();
    Save::SetString(dateTimeKey, fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.month, at.day, at.year, at.hour,
                                             at.minute, at.second));
}

void Item::UpdateUI() {
    // Rounds down, so that 9.9 is not shown as 10 that the player can't spend.
    std::string shown = FormatNumber::FormatLargeNumber(std::floor(Amount()));
    for (const Ref<Text>& text : currencyTexts) {
        if (text) text->text = shown;
    }
}
