/*
 * Splits a sum of currency into pickups and promises each one in the save before it flies; the
 * pickup pays its own Grant on arrival. Beside that, tracked drops are added to a total for the
 * run, which limits coins, and to a tally by stage, which is reported later. The tally is mirrored
 * in the save, so coins and gems of a run that ended early can still be reported by
 * ReportUnsentEarnings. Tracking and reporting never change a balance: only Grant::Pay does.
 */
#include "core/economy/currency_drop_manager.h"

#include <algorithm>

#include "breakables/spawning/brekable_spawner.h"
#include "core/economy/currency_dropper.h"
#include "core/economy/economy_manager.h"
#include "core/pool/object_pooler.h"
#include "engine/math/random.h"
#include "engine/storage/save.h"
#include "loadout/abilities/ability_manager.h"

namespace {

// Each key holds the tally of the slot that was tracked last, not a sum over the slots.
constexpr const char* kUnsentCoinKey = "UnsentCoin";
constexpr const char* kUnsentGemKey = "UnsentGem";
constexpr const char* kUnsentBossCellKey = "UnsentBossCell";

constexpr float kDroppedShareOfLevelCoin = 0.075f;
constexpr int kGemDropPercent = 5;
constexpr int kFewestRandomCoins = 5;
constexpr int kMostRandomCoins = 9;
constexpr int kMostBossCellPickups = 10;

using Sizes = std::vector<std::int64_t>;

// Cuts the amount to a whole number and deals it out at random over at most ten pickups. An amount
// below 1 gives a single pickup of 0.
Sizes BossCellPickups(float amount) {
    Sizes sizes;
    int left = std::max(TruncateToInt(amount), 0);
    for (int toCome = TruncateToInt(Clamp(amount, 1, kMostBossCellPickups)) - 1; toCome > 0; --toCome) {
        // Leaves at least 1 for each pickup still to come. With 25 there are ten pickups, so the
        // first can take at most 25 - 9 = 16.
        int size = Random().Int(1, std::max(1, left - toCome) + 1);
        sizes.push_back(size);
        left -= size;
    }
    sizes.push_back(left);
    return sizes;
}

Sizes BalancedPickups(float amount) {
    std::int64_t total = TruncateToInt64(Round(amount));
    // Aims at about 3 per pickup, within three to five pickups: 10 gives three (4, 3 and 3 in some
    // order), 20 gives five of 4.
    auto parts = static_cast<int>(std::clamp<std::int64_t>(total / 3, 3, 5));
    Sizes sizes = CurrencyDropManager::SplitBalancedInt(total, parts);
    // A total of 2 over three parts leaves one part empty; it is dropped here so that no pickup
    // carries nothing. A total of 0 spawns none.
    std::erase(sizes, 0);
    return sizes;
}

void SpawnPickups(Vec3 position, ItemType type, const Sizes& sizes, bool onCanvas, TransactionPlacement placement) {
    for (std::int64_t size : sizes) {
        Grant grant{type, size, placement};
        // Promised before the pickup exists, so that the amount is already in the save if the
        // flight is cut short.
        grant.Promise();
        Ref<SceneObject> pickup = ObjectPooler::Instance()->SpawnFromPool(CurrencyDropper::kPoolTag, position);
        pickup->Get<CurrencyDropper>()->Initialize(grant, onCanvas);
    }
}

// Stage indexes 0 and 1 have their own slots; 2 and above share the last one, and a negative index
// counts as 0.
int SlotOf(int stageIndex) {
    return ClampInt(stageIndex, 0, CurrencyDropManager::kStageSlots - 1);
}

}  // namespace

void CurrencyDropManager::OnStarted() {
    // Once everything has started, so that the tasks which count earnings are listening.
    AfterRealtime(0, [this] {
        // The exchange empties the member before the first payment, so no leftover can be paid
        // twice. Leftovers are credited directly, without a pickup.
        for (const Grant& grant : std::exchange(leftovers, {})) grant.Pay();
    });
}

void CurrencyDropManager::SpawnCurrency(Vec3 pos, ItemType currencyType, float amount, bool shouldTrackSpawnedAmount,
                                        bool sortingOnCanvas, TransactionPlacement transactionPlacement) {
    if (overrideDisabled) return;
    if (shouldTrackSpawnedAmount) {
        // Checked before the drop is counted, so the drop that crosses the cap still goes out
        // whole. With a cap of 75 and 70 spawned, a drop of 20 brings the total to 90 and the next
        // tracked coin drop is refused. Untracked drops and other currencies are not held back
        // here.
        if (currencyType == ItemType::Coin && spawnedCoinCurrency > CoinCap()) return;
        Track(currencyType, amount);
    }
    Sizes sizes = currencyType == ItemType::BossCell ? BossCellPickups(amount) : BalancedPickups(amount);
    SpawnPickups(pos, currencyType, sizes, sortingOnCanvas, transactionPlacement);
}

void CurrencyDropManager::SpawnRandomCurrency(Vec3 pos, TransactionPlacement transactionPlacement) {
    // The coin cap stops the whole drop, even one that would have turned out to be a gem.
    if (overrideDisabled || spawnedCoinCurrency > CoinCap()) return;

    bool isGem = Random().Int(0, 100) < kGemDropPercent && AbilityManager::Instance()->anyAbilityOpened;
    ItemType type = isGem ? ItemType::Gem : ItemType::Coin;
    int count = isGem ? 1 : Random().Int(kFewestRandomCoins, kMostRandomCoins + 1);
    Track(type, static_cast<float>(count));
    // Each coin or gem is a pickup of its own, worth 1.
    SpawnPickups(pos, type, Sizes(count, 1), false, transactionPlacement);
}

// Adds to both the run's total and the current stage's slot. Reporting empties the slot but leaves
// the total alone, so the coin cap holds for the whole run.
void CurrencyDropManager::Track(ItemType currencyType, float amount) {
    int slot = SlotOf(BrekableSpawner::Instance()->currentBossIndex);
    if (currencyType == ItemType::Coin) {
        spawnedCoinCurrency += amount;
        // The addition happens inside the call, and the slot's new sum is what gets saved: 10 in
        // the slot plus 5 saves 15.
        Save::SetFloat(kUnsentCoinKey, spawnedCoinCurrencies[slot] += amount);
    } else if (currencyType == ItemType::Gem) {
        spawnedGemCurrency += amount;
        Save::SetFloat(kUnsentGemKey, spawnedGemCurrencies[slot] += amount);
    } else if (currencyType == ItemType::BossCell) {
        spawnedBCCurrency += amount;
        spawnedBCCurrencies[slot] = SaturatingAdd(spawnedBCCurrencies[slot], TruncateToInt(amount));
        Save::SetFloat(kUnsentBossCellKey, static_cast<float>(spawnedBCCurrencies[slot]));
    }
}

float CurrencyDropManager::GetMaxCoinForLevel() const {
    return EconomyManager::Instance()->baseLevelCoin;
}

float CurrencyDropManager::CoinCap() const {
    // With a base of 1000 coins, the cap is 75.
    return kDroppedShareOfLevelCoin * GetMaxCoinForLevel();
}

bool CurrencyDropManager::IsValidForSpawnCurrencyBall() const {
    return spawnedCoinCurrency < CoinCap();
}

// Reports what enemies dropped during a stage as one sum per currency. Grant leaves coins and gems
// placed as earning_from_enemy out of its own reports, since they are counted here.
void CurrencyDropManager::ReportStageEarnings(int wave) {
    int slot = SlotOf(wave - 1);
    // Taking the sum also zeroes the slot, so a second call for the same wave reports 0. Fractions
    // are lost: 12.8 is reported as 12.
    int gems = TruncateToInt(std::exchange(spawnedGemCurrencies[slot], 0));
    int coins = TruncateToInt(std::exchange(spawnedCoinCurrencies[slot], 0));
    ClearUnsentEarnings();

    EconomyManager::Instance()->EarnGemEvent(gems, TransactionPlacement::in_game_earning);
    EconomyManager::Instance()->EarnCoinEvent(coins, TransactionPlacement::in_game_earning);
}

// Works from the save alone. It has to run before the new run tracks its first coin or gem,
// because Track overwrites these keys with the new tally.
void CurrencyDropManager::ReportUnsentEarnings() {
    EconomyManager& economy = *EconomyManager::Instance();
    if (float coins = Save::GetFloat(kUnsentCoinKey); coins > 0) {
        economy.EarnCoinEvent(TruncateToInt(coins), TransactionPlacement::in_game_earning);
        Save::SetFloat(kUnsentCoinKey, 0);
    }
    if (float gems = Save::GetFloat(kUnsentGemKey); gems > 0) {
        economy.EarnGemEvent(TruncateToInt(gems), TransactionPlacement::in_game_earning);
        Save::SetFloat(kUnsentGemKey, 0);
    }
}

void CurrencyDropManager::ClearUnsentEarnings() {
    Save::SetFloat(kUnsentCoinKey, 0);
    Save::SetFloat(kUnsentGemKey, 0);
}

std::vector<std::int64_t> CurrencyDropManager::SplitBalancedInt(std::int64_t total, int parts) {
    parts = std::max(parts, 1);
    total = std::max<std::int64_t>(total, 0);
    Sizes sizes(parts, total / parts);
    // Hands out the remainder one unit at a time to randomly picked parts: 10 in 3 parts starts as
    // 3, 3, 3 and one of them becomes 4. The parts always sum to the total, with a negative total
    // taken as 0.
    for (std::int64_t left = total % parts; left > 0; --left) ++Random().Pick(sizes);
    return sizes;
}
