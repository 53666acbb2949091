#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/economy/grant.h"
#include "core/singleton.h"

// Pays currency out as pickups that fly to their counter, and keeps the sums of what enemies dropped in this run.
class CurrencyDropManager : public Singleton<CurrencyDropManager> {
public:
    static constexpr int kStageSlots = 3;  // the last one takes every later stage too

    // The run's totals of tracked drops.
    float spawnedCoinCurrency = 0;
    float spawnedGemCurrency = 0;
    float spawnedBCCurrency = 0;

    // By stage: tracked drops that have not been reported yet.
    std::array<float, kStageSlots> spawnedCoinCurrencies{};
    std::array<float, kStageSlots> spawnedGemCurrencies{};
    std::array<int, kStageSlots> spawnedBCCurrencies{};

    bool overrideDisabled = false;  // no pickups at all

    void SpawnCurrency(Vec3 pos, ItemType currencyType, float amount, bool shouldTrackSpawnedAmount,
                       bool sortingOnCanvas, TransactionPlacement transactionPlacement);
    void SpawnRandomCurrency(Vec3 pos, TransactionPlacement transactionPlacement);

    float GetMaxCoinForLevel() const;
    bool IsValidForSpawnCurrencyBall() const;

    void ReportStageEarnings(int wave);  // counted from 1
    static void ReportUnsentEarnings();  // what an earlier run left unreported
    static void ClearUnsentEarnings();

    static std::vector<std::int64_t> SplitBalancedInt(std::int64_t total, int parts);

private:
    void OnStarted() override;

    float CoinCap() const;
    void Track(ItemType currencyType, float amount);

    // Read while the scene is being built, so that none of this scene's own pickups is among them.
    std::vector<Grant> leftovers = Grant::StillOwed();
};
