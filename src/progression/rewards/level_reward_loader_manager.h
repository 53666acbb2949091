#pragma once

#include <optional>

#include "core/singleton.h"
#include "progression/rewards/level_reward.h"

class ProgressionRewardPopUp;

// Knows the gems and cards of every campaign level, and pays the share of each boss once. A level beyond the table
// borrows a row from its second half, another one after every win.
class LevelRewardLoaderManager : public Singleton<LevelRewardLoaderManager> {
public:
    std::optional<std::string> defaultCardGemEconomyCSV;
    std::optional<std::string> droneCardRewardCSV;
    Ref<ProgressionRewardPopUp> progressionRewardPopUp;

    LevelReward GetTotalProgressRewards(int level) const;
    LevelReward GetLevelProgressRewards(int level, int stageIndex) const;
    LevelReward GetEOLRewards(int level) const;
    int GetTotalEarnedCardCountUpToLevel(std::string_view cardKey, int targetLevel) const;

    void ProgressStage(int level, int stageIndex);  // its boss has died
    void GiveProgressRewards(int level);

    // What GiveProgressRewards is about to pay.
    LevelReward GetOwedRewards(int level) const;
    int CalculateGemProgressionRewardsInLevel(int level) const { return GetOwedRewards(level).gemAmount; }
    int CalculateCardProgressionRewardsInLevel(int level) const;

    void OpenProgressionWindow(int level);

private:
    void OnCreated() override;
    void LoadDroneCardRewardsFromCSV();
    void LoadRewardsFromCSV();
    CardRewards DroneCardsAt(int level) const;
    void RandomLevelRewardIndex();
    std::optional<int> RowOf(int level) const;

    std::vector<int> droneCardRewardLevels;
    std::vector<LevelReward> levelRewards;
    std::vector<SplitLevelReward> splitLevelRewards;  // in the same order
};
