#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "monetization/store/store_reward.h"

class Json;

using EndlessReward = StoreReward;

struct FrameRewards {
    std::vector<EndlessReward> rewards;
};

// The chain's entries in order, as authored.
struct EndlessRewardData {
    std::vector<FrameRewards> frameRewards;

    const FrameRewards* GetFrameRewards(int frameIndex) const;  // none outside the list
};

// A frame that has been generated, as the save keeps it.
struct EndlessRewardFrameData {
    bool isPaid = false;
    int tier = 0;  // 1 to 8 for a paid frame
    std::vector<EndlessReward> endlessRewards;
};

// The chain's record under "EndlessReward_SaveData".
struct EndlessRewardSaveData {
    int totalClaimedCount = 0;
    int currentGroupIndex = 0;
    int freeRewardsSincePaid = 0;
    int currentPaidTier = 1;
    std::int64_t cycleEndTimeBinary = 0;  // 0: no cycle yet
    int currentFrameIndex = 0;
    std::vector<EndlessRewardFrameData> frameStates;  // top first

    std::string ToText() const;
    static EndlessRewardSaveData FromText(std::string_view text);  // throws for a text that is no record
};

// The frame that comes next, which it moves the counters past. `data` may be empty.
EndlessRewardFrameData GenerateNextFrameData(EndlessRewardSaveData& record, const EndlessRewardData* data,
                                             int freeRewardsBeforePaid);

// What a reward pays in coins, or its plain amount for any other currency.
int ScaledAmount(const EndlessReward& reward, float averageUpgradeCost);
