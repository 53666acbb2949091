/*
 * Holds one Item per currency, fixes what the current level is worth in coins, and turns earnings
 * and spendings into analytics reports and saved running totals. Balances and reports are separate
 * paths: a caller changes the Item and then calls the matching event method, as Grant::Pay does.
 * Start-up runs in a fixed order: the items, the ready signal, the first launch's money, then the
 * level's worth.
 */
#include "core/economy/economy_manager.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "core/analytics/event_manager.h"
#include "core/events/event_bus.h"
#include "core/run/level_manager.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "plane/upgrades/plane_upgrade_controller_abv.h"
#include "publisher_sdk/pellory.h"

namespace {

constexpr const char* kFirstLaunchKey = "FirstTimeOpenForEconomy";
// Compared with the level index, which counts from 0, so the eleventh level is the last one
// without inflation.
constexpr int kLastLevelWithoutInflation = 10;

void Report(const Item& item, TransactionType direction, int amount, TransactionPlacement placement, int balance,
            std::optional<std::string> subPlacement = {}) {
    using Type = ItemTransactionInfo::Type;
    const char* currency = NameOf(item.itemType);

    ItemTransactionParameters report;
    report.item = {currency, item.itemType == ItemType::Coin ? Type::soft_currency : Type::hard_currency};
    report.nbUnits = amount;
    report.transactionType = direction;
    report.level = std::to_string(SaturatingAdd(LevelManager::Level(), 1));
    // By default the balance is read at this moment, so the Item has to be changed before the
    // event is sent if the report is to show the new balance.
    report.balance = balance == EconomyManager::kCurrentBalance ? TruncateToInt(item.Amount()) : balance;
    report.placement = NameOf(placement);
    report.subPlacement = std::move(subPlacement);
    Pellory::OnItemTransaction(report);

    // Keeps running totals under keys such as "EarnedCoin" and "SpendedGem". The spelling is part
    // of the save: changing it would start the totals again from nothing.
    Save::AddInt(fmt::format("{}{}", direction == TransactionType::In ? "Earned" : "Spended", currency), amount);
}

// Takes a decimal comma too.
float ParseMultiplier(const std::string& line) {
    std::string digits = line;
    std::erase(digits, ' ');
    // A comma counts as the decimal sign only when there is no dot: "1,25" is 1.25, while
    // "1,250.5" keeps its comma and is refused below.
    if (digits.find('.') == std::string::npos) std::ranges::replace(digits, ',', '.');
    // std::from_chars does not accept a leading plus.
    if (digits.starts_with('+')) digits.erase(0, 1);

    float value = 0;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole text must have been used, so "1.5x" is an error and not 1.5.
    if (error == std::errc() && stop == end) return value;
    Log::Error("CsvCurveLoader: Parse edilemedi -> '{}'", line);
    return 0;
}

}  // namespace

EconomyManager::EconomyManager() {
    // Filled in enum order, because GetItem uses the type's number as the index.
    for (int type = 0; type < kItemTypeCount; ++type) items.emplace_back(static_cast<ItemType>(type));
}

void EconomyManager::OnCreated() {
    for (Item& item : items) {
        // Comes before the listener is added, so that setting up the balances does not raise
        // OnItemAmountChanged.
        item.Initiliaze();
        item.OnChangeAmount.Add(this, [this] { OnItemAmountChanged(); });
    }
    // Listeners run before the first launch's money is granted and before baseLevelCoin is set, so
    // they can't rely on either.
    OnEconomyManagerInitilized();

    if (!Save::Has(kFirstLaunchKey)) GrantFirstLaunchMoney();
    if (baseLevelCoinMultiplier.Evaluate(0) <= 0) Log::Error("Base Level Coin Multiplier curve hatalı!");
    FixBaseLevelCoin();
}

void EconomyManager::GrantFirstLaunchMoney() {
    GetItem(ItemType::Coin).Change(std::max(editorMoney, 0.0f), true);
    // A change of 0 keeps the balance but still stamps the time of the last change.
    for (ItemType type : {ItemType::Trophy, ItemType::Gem, ItemType::ReviveSkipIt}) GetItem(type).Change(0, true);
    Save::SetInt(kFirstLaunchKey, 1);
}

// Works out the level's worth on the first visit and saves it under the level index. Later visits
// read the saved value, so upgrades that move the average cost don't change the worth of a level
// already entered.
void EconomyManager::FixBaseLevelCoin() {
    int level = LevelManager::Level();
    std::string key = fmt::format("BaseLevelCoin_{}", level);
    if (Save::Has(key)) {
        baseLevelCoin = Save::GetFloat(key);
        return;
    }
    // With an average cost of 200, a multiplier of 1.5 and an inflation of 1.2, level index 10 is
    // worth 300 and index 11 is worth 360.
    baseLevelCoin = PlaneUpgradeControllerABV::Instance()->GetAvgCost() *
                    baseLevelCoinMultiplier.Evaluate(static_cast<float>(level)) *
                    (level <= kLastLevelWithoutInflation ? 1 : inflationValue);
    Save::SetFloat(key, baseLevelCoin);
}

void EconomyManager::EarnCoinEvent(int earnedCoin, TransactionPlacement placement, int inGameBalance) {
    Report(GetItem(ItemType::Coin), TransactionType::In, earnedCoin, placement, inGameBalance);
}

void EconomyManager::SpendCoinEvent(int spentCoin, TransactionPlacement placement, int inGameBalance) {
    Report(GetItem(ItemType::Coin), TransactionType::Out, spentCoin, placement, inGameBalance);
}

void EconomyManager::EarnGemEvent(int earnedGem, TransactionPlacement placement, int inGameBalance) {
    Report(GetItem(ItemType::Gem), TransactionType::In, earnedGem, placement, inGameBalance);
    // Listeners on the bus hear of earned gems from here; Item::Change does not publish this
    // event.
    EventBus::Publish(GameEvents::EarnGemEvent{earnedGem});
}

// Also raises OnGemSpent, once the report is out. Taking gems off the Item alone would not reach
// those listeners.
void EconomyManager::SpendGemEvent(int spentGem, TransactionPlacement placement, int inGameBalance,
                                   const std::string& subPlacement) {
    Report(GetItem(ItemType::Gem), TransactionType::Out, spentGem, placement, inGameBalance,
           EventManager::ToEventId(subPlacement, "_"));
    OnGemSpent(spentGem);
}

void EconomyManager::EarnBossCellEvent(int earnedBC, TransactionPlacement placement, int inGameBalance) {
    Report(GetItem(ItemType::BossCell), TransactionType::In, earnedBC, placement, inGameBalance);
    EventBus::Publish(GameEvents::EarnBossCellEvent{earnedBC});
}

void EconomyManager::SpendBossCellEvent(int spentBC, TransactionPlacement placement, int inGameBalance) {
    Report(GetItem(ItemType::BossCell), TransactionType::Out, spentBC, placement, inGameBalance);
}

// Replaces the curve with one key per line that isn't blank, placed at 0, 1, 2 and so on: lines
// "1" and "1,5" give 1 at index 0 and 1.5 at index 1. A line that can't be parsed keeps its place
// with the value 0. A baseLevelCoin that is already fixed stays as it is.
void EconomyManager::ReloadFromCsv() {
    if (!csv) {
        Log::Warning("CsvCurveLoader: CSV atanmadı.");
        return;
    }
    std::vector<Curve::Key>& keys = baseLevelCoinMultiplier.keys;
    keys.clear();
    std::istringstream lines(*csv);
    for (std::string line; std::getline(lines >> std::ws, line);) {
        // Also removes the carriage return of Windows line ends, which would make ParseMultiplier
        // refuse the line.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        keys.push_back({static_cast<float>(keys.size()), ParseMultiplier(line)});
    }
}
