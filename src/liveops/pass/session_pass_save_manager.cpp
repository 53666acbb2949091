/*
 * Keeps the pass's progress under six save keys: season number, start date, XP, premium and one
 * list of claims per side. Nothing is cached, so each getter reads the save and each setter writes
 * to it. The claims are stored as JSON lists of level indices, which are rebuilt on each new claim
 * and turned into sets for lookups.
 */
#include "liveops/pass/session_pass_save_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/startup/network_time.h"
#include "engine/platform/log.h"
#include "engine/storage/json.h"
#include "engine/storage/save.h"

namespace {

constexpr char kSeasonKey[] = "SessionPass_Season";
constexpr char kStartDateKey[] = "SessionPass_SeasonStartDate";
constexpr char kXPKey[] = "SessionPass_XP";
constexpr char kPremiumKey[] = "SessionPass_IsPremium";
constexpr char kClaimedFreeKey[] = "SessionPass_ClaimedFree";
constexpr char kClaimedPremiumKey[] = "SessionPass_ClaimedPremium";

// The claims in the order they were made; an unreadable list is an empty one.
std::vector<int> ClaimOrder(const char* key) {
    std::vector<int> levels;
    std::optional<Json> record = Json::TryParse(Save::GetString(key));
    if (!record) return levels;
    for (const Json& level : (*record)["levels"].Items()) {
        // Entries that are not numbers are skipped and repeats dropped, so a damaged list still
        // yields the claims that can be read.
        if (level.IsNumber() && std::ranges::count(levels, level.Int(0)) == 0) levels.push_back(level.Int(0));
    }
    return levels;
}

// Claiming a level twice leaves one entry. With 0 and 2 stored, a claim of 1 writes 0, 2, 1.
void AddClaim(const char* key, int level) {
    std::vector<int> levels = ClaimOrder(key);
    if (std::ranges::count(levels, level) == 0) levels.push_back(level);
    Json list = Json::Array();
    for (int claimed : levels) list.Push(claimed);
    Save::SetString(key, Json::Object({{"levels", list}}).Dump());
}

std::set<int> ClaimSet(const char* key) {
    const std::vector<int> levels = ClaimOrder(key);
    return {levels.begin(), levels.end()};
}

}  // namespace

int SessionPassSaveManager::GetCurrentSeason() {
    // Without a stored number the season is 1, so the first call of StartNewSeason leads to 2.
    return Save::GetInt(kSeasonKey, 1);
}

void SessionPassSaveManager::SetCurrentSeason(int season) {
    Save::SetInt(kSeasonKey, season);
}

// A start that cannot be read would make a season that never ends, so it is replaced by now and stored.
DateTime SessionPassSaveManager::GetSeasonStartDate() {
    if (std::optional<DateTime> start = Save::GetDate(kStartDateKey)) return *start;
    const DateTime now = TrustedNow();
    // This getter can write: the first question about the remaining days is what starts the clock
    // of a season without a date.
    SetSeasonStartDate(now);
    return now;
}

void SessionPassSaveManager::SetSeasonStartDate(DateTime start) {
    Save::SetDate(kStartDateKey, start);
}

int SessionPassSaveManager::GetRemainingDays(int seasonDurationDays) {
    const TimeSpan left = GetSeasonStartDate().AddDays(seasonDurationDays) - TrustedNow();
    // Part days are dropped and a past end counts as 0: 17.5 days left give 17.
    return std::max(static_cast<int>(std::trunc(left.TotalDays())), 0);
}

bool SessionPassSaveManager::IsSeasonExpired(int seasonDurationDays) {
    // The count above never goes below 0, so this equality also covers a season that ended long
    // ago.
    return GetRemainingDays(seasonDurationDays) == 0;
}

int SessionPassSaveManager::GetXP() {
    return std::max(Save::GetInt(kXPKey), 0);
}

void SessionPassSaveManager::SetXP(int xp) {
    Save::SetInt(kXPKey, std::max(xp, 0));
}

void SessionPassSaveManager::AddXP(int amount) {
    // Added in a wider type because the int sum could overflow. 2147483600 plus 100 is held at
    // 2147483647 instead of turning negative.
    const long long sum = static_cast<long long>(GetXP()) + amount;
    SetXP(static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
}

bool SessionPassSaveManager::IsPremium() {
    // Only a stored 1 means premium; a missing key does not.
    return Save::GetInt(kPremiumKey) == 1;
}

void SessionPassSaveManager::SetPremium(bool premium) {
    Save::SetInt(kPremiumKey, premium ? 1 : 0);
}

std::set<int> SessionPassSaveManager::GetClaimedFreeLevels() {
    return ClaimSet(kClaimedFreeKey);
}

std::set<int> SessionPassSaveManager::GetClaimedPremiumLevels() {
    return ClaimSet(kClaimedPremiumKey);
}

void SessionPassSaveManager::ClaimFreeReward(int level) {
    AddClaim(kClaimedFreeKey, level);
}

void SessionPassSaveManager::ClaimPremiumReward(int level) {
    AddClaim(kClaimedPremiumKey, level);
}

bool SessionPassSaveManager::IsFreeClaimed(int level) {
    return GetClaimedFreeLevels().contains(level);
}

bool SessionPassSaveManager::IsPremiumClaimed(int level) {
    return GetClaimedPremiumLevels().contains(level);
}

// Premium and both claim lists belong to one season, so they go together with the XP. Whoever
// grants premium around a change of season must do so after this call.
void SessionPassSaveManager::StartNewSeason() {
    SetCurrentSeason(GetCurrentSeason() + 1);
    SetSeasonStartDate(TrustedNow());
    SetXP(0);
    SetPremium(false);
    Save::Delete(kClaimedFreeKey);
    Save::Delete(kClaimedPremiumKey);
    Log::Info("[SessionPass] New season started! Season {}", GetCurrentSeason());
}

// Unlike a new season, this also forgets the season number, which then reads as 1 again. The start
// date is set anew when it is next asked for.
void SessionPassSaveManager::ResetAllData() {
    for (const char* key : {kSeasonKey, kStartDateKey, kXPKey, kPremiumKey, kClaimedFreeKey, kClaimedPremiumKey})
        Save::Delete(key);
    Log::Info("[SessionPass] All data reset!");
}
