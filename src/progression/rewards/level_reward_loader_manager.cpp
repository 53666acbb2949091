/*
 * Turns two CSV texts into rewards per level at creation, then answers lookups by level and pays
 * the stages that are owed. Lookups go through RowOf, whose row number serves both the whole rows
 * and their split forms. Which stages are owed or paid lives in the save, through Stage, while the
 * amounts come from the table loaded here. Drone cards are worked out during that load, so the
 * drone table must be read first. Without a reward table, lookups return a reward that carries
 * just the level.
 */
#include "progression/rewards/level_reward_loader_manager.h"

#include <algorithm>

#include "core/economy/economy_manager.h"
#include "core/run/game_manager.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "loadout/drones/drone_manager.h"
#include "loadout/drones/drone_so.h"
#include "progression/rewards/progression_reward_pop_up.h"
#include "progression/rewards/reward_table.h"
#include "progression/rewards/stage.h"

namespace {
constexpr const char* kBorrowedRowKey = "RandomLevelRewardIndex";
}  // namespace

void LevelRewardLoaderManager::OnCreated() {
    LoadDroneCardRewardsFromCSV();
    LoadRewardsFromCSV();

    int borrowedRow = Save::GetInt(kBorrowedRowKey, -1);
    // The stored row survives a restart as long as it still fits the table, so a level past the
    // table keeps its reward between launches. A table that has become too short forces a new
    // draw.
    if (borrowedRow < 0 || borrowedRow >= Count(levelRewards)) RandomLevelRewardIndex();
    GameManager::Instance()->OnGameSuccessSceneReload.Add(this, &LevelRewardLoaderManager::RandomLevelRewardIndex);
}

void LevelRewardLoaderManager::LoadDroneCardRewardsFromCSV() {
    if (droneCardRewardCSV) {
        droneCardRewardLevels = ParseDroneCardTable(*droneCardRewardCSV);
    } else {
        Log::Error("Drone Card Reward CSV not assigned! Using default values.");
        // Element 0 is for one level since the purchase. A drone bought at level 3 gives 3 cards
        // at level 8, because the difference of 5 reads element 4.
        droneCardRewardLevels = {1, 1, 2, 1, 3, 1, 4, 1, 5, 1};
    }
}

void LevelRewardLoaderManager::LoadRewardsFromCSV() {
    if (!defaultCardGemEconomyCSV) {
        Log::Error("Level Loader CSV NULL!");
        Log::Error("CSV file not assigned!");
        return;
    }
    levelRewards = ParseRewardTable(*defaultCardGemEconomyCSV, [this](int level) { return DroneCardsAt(level); });
    // One push per row keeps both vectors in step, which RowOf relies on. The split list is not
    // cleared first, so a second load would leave the old entries in front.
    for (const LevelReward& row : levelRewards) splitLevelRewards.push_back(SplitReward(row));
}

CardRewards LevelRewardLoaderManager::DroneCardsAt(int level) const {
    CardRewards cards;
    for (const auto& drone : DroneManager::Instance()->droneSOs) {
        if (!drone->IsPurchased()) continue;
        // Negative for a level before the purchase, which gives an amount of 0 and therefore no
        // entry.
        int levelsSincePurchase = TruncateToInt(static_cast<double>(level) - drone->PurchaseLevel());
        int amount = GetDroneCardRewardAmount(droneCardRewardLevels, levelsSincePurchase);
        if (amount != 0) cards.push_back({drone->CardKey(), amount});
    }
    return cards;
}

void LevelRewardLoaderManager::RandomLevelRewardIndex() {
    // With 10 rows, last is 9 and the draw from 4.5 upwards truncates to row 4 at the lowest. The
    // max keeps an empty table from giving -1.
    float last = std::max(Count(levelRewards) - 1, 0);
    Save::SetInt(kBorrowedRowKey, TruncateToInt(Random().Range(last * 0.5f, last)));
}

// A level without a row of its own gets the borrowed one, even if it falls in a gap of the table.
std::optional<int> LevelRewardLoaderManager::RowOf(int level) const {
    if (levelRewards.empty()) return std::nullopt;
    auto own = std::ranges::find(levelRewards, level, &LevelReward::level);
    return own == levelRewards.end() ? Save::GetInt(kBorrowedRowKey) : static_cast<int>(own - levelRewards.begin());
}

LevelReward LevelRewardLoaderManager::GetTotalProgressRewards(int level) const {
    std::optional<int> row = RowOf(level);
    return row ? levelRewards.at(*row) : LevelReward{level};
}

LevelReward LevelRewardLoaderManager::GetLevelProgressRewards(int level, int stageIndex) const {
    std::optional<int> row = RowOf(level);
    if (!row) return {level};
    const std::vector<LevelReward>& stages = splitLevelRewards.at(*row).progressRewards;
    return stageIndex >= 0 && stageIndex < Count(stages) ? stages[stageIndex] : LevelReward{level};
}

LevelReward LevelRewardLoaderManager::GetEOLRewards(int level) const {
    std::optional<int> row = RowOf(level);
    return row ? splitLevelRewards.at(*row).eolReward : LevelReward{level};
}

// Sums the table rows up to and including targetLevel, whether or not the save has them as paid.
// Levels that borrow a row add nothing.
int LevelRewardLoaderManager::GetTotalEarnedCardCountUpToLevel(std::string_view cardKey, int targetLevel) const {
    int total = 0;
    auto count = [&](const LevelReward& part) {
        for (const CardRewardInformation& card : part.cardRewardInformations) {
            if (card.key == cardKey) total += card.amount;
        }
    };
    for (const SplitLevelReward& split : splitLevelRewards) {
        if (split.level > targetLevel) continue;
        std::ranges::for_each(split.progressRewards, count);
        count(split.eolReward);
    }
    return total;
}

void LevelRewardLoaderManager::ProgressStage(int level, int stageIndex) {
    Stage{level, stageIndex}.Complete();
}

void LevelRewardLoaderManager::GiveProgressRewards(int level) {
    EconomyManager& economy = *EconomyManager::Instance();
    for (Stage stage{level}; stage.index < Stage::kMostInLevel; ++stage.index) {
        if (!stage.IsOwed()) continue;
        const LevelReward reward = GetLevelProgressRewards(level, stage.index);
        economy.GetItem(ItemType::Gem).Change(reward.gemAmount, false);
        economy.EarnGemEvent(reward.gemAmount, TransactionPlacement::level_progress_reward);
        GrantCards(reward.cardRewardInformations);
        // From here on IsOwed is false for this stage, so a second call does not pay it again.
        stage.MarkPaid();
    }
}

LevelReward LevelRewardLoaderManager::GetOwedRewards(int level) const {
    // Has to be asked before GiveProgressRewards marks the stages paid, or nothing is left to
    // report. Equal card keys from several stages stay separate entries.
    LevelReward owed{level};
    for (Stage stage{level}; stage.index < Stage::kMostInLevel; ++stage.index) {
        if (!stage.IsOwed()) continue;
        const LevelReward reward = GetLevelProgressRewards(level, stage.index);
        owed.gemAmount += reward.gemAmount;
        std::ranges::copy(reward.cardRewardInformations, std::back_inserter(owed.cardRewardInformations));
    }
    return owed;
}

int LevelRewardLoaderManager::CalculateCardProgressionRewardsInLevel(int level) const {
    return TotalCards(GetOwedRewards(level).cardRewardInformations);
}

void LevelRewardLoaderManager::OpenProgressionWindow(int level) {
    progressionRewardPopUp->Open();
    progressionRewardPopUp->SetProgressionFrames(level);
}
