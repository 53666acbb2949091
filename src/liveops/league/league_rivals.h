#pragma once

#include "liveops/league/leader_board_player_data.h"

// How the league's made-up rivals are drawn, and how they gain trophies through the week.
namespace LeagueRivals {

std::vector<LeaderBoardPlayerRole> DrawRoles(int rivalCount);
LeaderBoardPlayerData CreateFakePlayer(LeaderBoardPlayerRole role);  // still without a name and a country
std::vector<int> GetTimesForFakePlayers();                           // three hour marks for each day of the week

int GetGain(const LeaderBoardPlayerData& rival, int day, int playerScore);  // of one mark; `day` counts from 0
void ApplyDueGains(LeaderBoardPlayerData& rival, float elapsedHours, int playerScore);
void ApplyPacerRules(LeaderBoardPlayerData& rival, int playerScore, int day);  // lets a strong player stay ahead

}  // namespace LeagueRivals
