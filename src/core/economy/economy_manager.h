#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/economy/item.h"
#include "core/economy/transaction_placement.h"
#include "core/singleton.h"
#include "engine/math/curve.h"

// Owns the currencies, knows what the current level is worth in coins, and reports what is earned and spent.
class EconomyManager : public Singleton<EconomyManager> {
public:
    static constexpr int kCurrentBalance = -1;

    EconomyManager();

    bool doubleIncomeEnabled = false;
    float editorMoney = 0;                  // coins at the first launch
    Curve baseLevelCoinMultiplier{{0, 1}};  // by level index
    float inflationValue = 1;
    std::optional<std::string> csv;  // for ReloadFromCsv: one multiplier a line

    float baseLevelCoin = 0;  // fixed when a level is first entered

    Signal<> OnEconomyManagerInitilized;
    Signal<> OnItemAmountChanged;
    Signal<int> OnGemSpent;

    Item& GetItem(ItemType itemType) { return items.at(static_cast<int>(itemType)); }
    std::vector<Item>& GetItemsForUI() { return items; }

    // These only report; the balance is changed with Item::Change.
    void EarnCoinEvent(int earnedCoin, TransactionPlacement placement, int inGameBalance = kCurrentBalance);
    void SpendCoinEvent(int spentCoin, TransactionPlacement placement, int inGameBalance = kCurrentBalance);
    void EarnGemEvent(int earnedGem, TransactionPlacement placement, int inGameBalance = kCurrentBalance);
    void SpendGemEvent(int spentGem, TransactionPlacement placement, int inGameBalance = kCurrentBalance,
                       const std::string& subPlacement = {});
    void EarnBossCellEvent(int earnedBC, TransactionPlacement placement, int inGameBalance = kCurrentBalance);
    void SpendBossCellEvent(int spentBC, TransactionPlacement placement, int inGameBalance = kCurrentBalance);

    void ReloadFromCsv();

private:
    void OnCreated() override;

    void GrantFirstLaunchMoney();
    void FixBaseLevelCoin();

    std::vector<Item> items;
};

// The player's two everyday currencies.
inline Item& Coins() {
    return EconomyManager::Instance()->GetItem(ItemType::Coin);
}
inline Item& Gems() {
    return EconomyManager::Instance()->GetItem(ItemType::Gem);
}
