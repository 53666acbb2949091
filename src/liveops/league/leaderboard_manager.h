#pragma once

#include "core/singleton.h"
#include "engine/time/date_time.h"
#include "liveops/league/leader_board_player_data.h"

enum class League { LumraRookie, VortexDivision, PhotonLeague, PlasmaElite, NovaApex };

inline constexpr League kLowestLeague = League::LumraRookie;
inline constexpr League kHighestLeague = League::NovaApex;

std::string NameKeyOf(League league);

// The weekly league: the player's trophies against nineteen made-up rivals, for 168 hours of trusted time. A week runs,
// is done, has its result claimed (and then its promotion, if it earned one), and only then gives way to the next.
class LeaderboardManager : public Singleton<LeaderboardManager> {
public:
    static constexpr int playercount = 20;
    static constexpr int kPromotedRanks = 6;
    static constexpr int kDemotedRanks = 6;

    std::vector<LeaderBoardPlayerData> players;  // best first
    Signal<> OnChanged;                          // the rows or the league

    static League CurrentLeague();
    static void SetCurrentLeague(League league);
    DateTime LeaderBoardStartDate() const;  // stores one if there is none
    void SetLeaderBoardStartDate(DateTime start) const;
    float RemaningTime(DateTime now) const;  // seconds; negative once the week is over
    int PlayerRank() const;                  // 0 is first

    // By the time at which the scene started, so a run that began within the week still earns its trophies.
    bool CheckLeagueDone();
    void CalculateFakePlayerGains();

    // The league's step at the end of a level: adds the run's trophies, and then runs `action` once.
    void OpenWithEOL(int gainTrophyCount, Action action);

    // The end of a week. Call each claim in the frame that pays its reward; a repeated one changes nothing.
    bool IsResultUnclaimed() const;
    bool IsPromotionUnclaimed() const;
    void LeagueRewardClamied();
    void PromotionRewardClaimed();
    void ResetIfSettled();

private:
    void OnStarted() override;

    std::string StartDateKey() const;
    float ElapsedHours() const;
    bool LoadPlayers();
    void GenerateFakePlayers();
    void AddTrophies(int count);
    LeaderBoardPlayerData& PlayerRow() { return players.at(PlayerRank()); }
    void SortPlayers();
    void StorePlayers();
    void PromotionLeague();
    void DemotionLeague();
    void ResetLeague();

    DateTime utcTime;
};
