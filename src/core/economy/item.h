#pragma once

#include <string>
#include <vector>

#include "core/economy/item_type.h"
#include "engine/scene/signal.h"
#include "engine/time/date_time.h"

class Text;

// The player's balance of one currency. It lives in the save. Changing it reports nothing: see EconomyManager.
class Item {
public:
    explicit Item(ItemType type);

    ItemType itemType;
    std::vector<Ref<Text>> currencyTexts;  // every text that shows this balance
    Signal<> OnChangeAmount;

    float Amount() const;
    void SetAmount(float amount);
    bool CanIBuy(float targetAmount) const { return targetAmount <= Amount(); }

    // Adds a whole amount. Nothing stops the balance from going below zero: ask CanIBuy first.
    void Change(float deltaAmount, bool isEnableForIncomeMultiplier);

    DateTime LastTimeAdd() const;
    void SetLastTimeAdd(DateTime time);

    void Initiliaze();
    void UpdateUI();

private:
    std::string key;
    std::string dateTimeKey;
};
