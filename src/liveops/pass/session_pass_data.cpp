/*
 * Turns a pass reward into the data of a reward slot, and maps a total of XP to the levels reached
 * and to the progress within one level.
 */
#include "liveops/pass/session_pass_data.h"

#include <algorithm>
#include <typeinfo>

#include "engine/platform/log.h"
#include "engine/scene/faults.h"
#include "progression/cards/feature.h"

DailyFreeRewardData SessionPassReward::ToDailyFreeRewardData(bool isClaimed) const {
    DailyFreeRewardData data{.isClaimed = isClaimed, .itemType = itemType, .amount = static_cast<float>(amount)};
    for (const auto& feature : featureSOs) {
        if (!feature) {
            Log::Warning("Unsupported feature SO type in SessionPassReward: none");
            continue;
        }
        data.cardKeys.push_back(feature->CardKey());
    }
    data.cardAmounts = cardCounts;
    return data;
}

int SessionPassDataSO::GetLevelForXP(int currentXP) const {
    int reached = 0;
    for (const SessionPassLevel& level : levels) {
        // An exact match counts as reached: with thresholds 100, 250 and 450, 250 XP gives 2.
        if (currentXP < level.requiredXP) break;
        ++reached;
    }
    return reached;
}

float SessionPassDataSO::GetProgressForLevel(int currentXP, int level) const {
    if (level < 0 || level >= TotalLevels()) return 0;
    const int previous = level == 0 ? 0 : levels.at(static_cast<std::size_t>(level - 1)).requiredXP;
    const int current = levels.at(static_cast<std::size_t>(level)).requiredXP;
    // Equal or falling thresholds leave no span to divide by.
    if (current - previous <= 0) return 1;
    // With thresholds 100 and 250, 175 XP is 75 / 150 = 0.5 of level 1.
    return std::clamp(static_cast<float>(currentXP - previous) / static_cast<float>(current - previous), 0.0f, 1.0f);
}
