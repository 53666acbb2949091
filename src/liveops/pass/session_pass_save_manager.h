#pragma once

#include <set>

#include "engine/time/date_time.h"

// Every stored value of the session pass: the season, its start, the XP, premium and the claimed levels.
class SessionPassSaveManager {
public:
    static int GetCurrentSeason();
    static void SetCurrentSeason(int season);
    static DateTime GetSeasonStartDate();  // stores the trusted now the first time it is asked
    static void SetSeasonStartDate(DateTime start);
    static int GetRemainingDays(int seasonDurationDays);  // whole days, at least 0
    static bool IsSeasonExpired(int seasonDurationDays);

    static int GetXP();
    static void SetXP(int xp);  // never below 0
    static void AddXP(int amount);

    static bool IsPremium();
    static void SetPremium(bool premium);

    static std::set<int> GetClaimedFreeLevels();
    static std::set<int> GetClaimedPremiumLevels();
    static void ClaimFreeReward(int level);
    static void ClaimPremiumReward(int level);
    static bool IsFreeClaimed(int level);
    static bool IsPremiumClaimed(int level);

    static void StartNewSeason();
    static void ResetAllData();
};
