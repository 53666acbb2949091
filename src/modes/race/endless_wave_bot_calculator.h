#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "liveops/league/leader_board_player_data.h"

// A race bot's day, drawn when the race is entered: the minutes of the race at which its score rises, and its total
// after each rise. Its role decides how often, how much and at which time of the day.
namespace EndlessWaveBotCalculator {

inline constexpr int DefaultDurationMinutes = 1440;
inline constexpr int DefaultMinGapMinutes = 15;
inline constexpr int SpreadGuardWindow = 180;  // minutes at each end of the race
inline constexpr int ResampleAttempts = 3;

struct DayUpdate {
    int minute = 0;
    int cumulativeScore = 0;

    bool operator==(const DayUpdate&) const = default;
};
using DayPattern = std::vector<DayUpdate>;
using Weights = std::vector<float>;  // by minute; entry 0 is no minute

std::vector<std::pair<LeaderBoardPlayerRole, DayPattern>> GenerateForRolesCumulative(
    const std::vector<LeaderBoardPlayerRole>& roles);
DayPattern GenerateDayPattern(LeaderBoardPlayerRole role, int durationMinutes, int minGapMinutes,
                              std::optional<int> overrideUpdateCount = {});

int GetRoleUpdateCount(LeaderBoardPlayerRole role);
int GetRoleGain(LeaderBoardPlayerRole role);
Weights BuildRoleWeights(LeaderBoardPlayerRole role, int duration);
std::vector<int> SampleMinutesWeighted(const Weights& weights, int count);
void EnforceMinGap(std::vector<int>& minutes, int minGap, int duration);
bool IsSpreadAcceptable(LeaderBoardPlayerRole role, std::vector<int> minutes, int duration);

}  // namespace EndlessWaveBotCalculator
