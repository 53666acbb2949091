#pragma once

#include "liveops/daily/daily_free_reward_data.h"
#include "liveops/league/leaderboard_manager.h"

// What a week of the league pays, as rows of reward slots.
namespace LeagueRewards {

// For the final rank (0 is first): nothing from the fourth on. The cards are drawn anew at each call.
std::vector<DailyFreeRewardData> CalculateRewards(int order);
// For a promotion out of this league.
std::vector<DailyFreeRewardData> CalculateLeagueRewards(League league);

}  // namespace LeagueRewards
