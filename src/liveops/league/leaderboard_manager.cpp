#include "liveops/league/leaderboard_manager.h"

#include <algorithm>
#include <array>

#include "core/economy/economy_manager.h"
#include "core/startup/network_time.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/storage/save.h"
#include "liveops/league/leaderboard_helper.h"
#include "liveops/league/league_rivals.h"

namespace {

constexpr const char* kRowsKey = "LeaderBoardPlayerDatas";
constexpr const char* kLeagueKey = "PlayerLeague";
constexpr const char* kDoneKey = "LeagueDone";
constexpr const char* kClaimedKey = "PopUpClaimed";
constexpr const char* kPromotionPendingKey = "LeaguePromotionPending";

constexpr float kWeekHours = 168;

DateTime TrustedNow() {
    return NetworkTime::Instance()->DateTimeNow();
}

Item& Trophies() {
    return EconomyManager::Instance()->GetItem(ItemType::LeaderBoardTrophy);
}

const char* NameOf(League league) {
    constexpr std::array kNames{"LumraRookie", "VortexDivision", "PhotonLeague", "PlasmaElite", "NovaApex"};
    return kNames.at(static_cast<std::size_t>(league));
}

League Stepped(League league, int steps) {
    return League{static_cast<int>(league) + steps};
}

}  // namespace

std::string NameKeyOf(League league) {
    return fmt::format("Leaderbord_League_{}", static_cast<int>(league));
}

void LeaderboardManager::OnStarted() {
    utcTime = TrustedNow();
    CheckLeagueDone();
    if (!LoadPlayers()) {
        // A finished week whose rows are lost has no result to claim.
        if (Save::GetFlag(kDoneKey)) return ResetLeague();
        GenerateFakePlayers();
    }
    CalculateFakePlayerGains();
    ResetIfSettled();
}

League LeaderboardManager::CurrentLeague() {
    return std::clamp(League{Save::GetInt(kLeagueKey)}, kLowestLeague, kHighestLeague);
}

void LeaderboardManager::SetCurrentLeague(League league) {
    Save::SetInt(kLeagueKey, static_cast<int>(league));
}

std::string LeaderboardManager::StartDateKey() const {
    return "LeaderBoardStartDate" + Object().name;
}

DateTime LeaderboardManager::LeaderBoardStartDate() const {
    if (!Save::GetDate(StartDateKey())) SetLeaderBoardStartDate(TrustedNow().AddSeconds(Random().Range(-0.5f, 1.5f)));
    return *Save::GetDate(StartDateKey());
}

void LeaderboardManager::SetLeaderBoardStartDate(DateTime start) const {
    Save::SetDate(StartDateKey(), start);
}

float LeaderboardManager::RemaningTime(DateTime now) const {
    return static_cast<float>((LeaderBoardStartDate().AddHours(kWeekHours) - now).TotalSeconds());
}

float LeaderboardManager::ElapsedHours() const {
    return static_cast<float>((utcTime - LeaderBoardStartDate()).TotalHours());
}

bool LeaderboardManager::CheckLeagueDone() {
    const bool done = ElapsedHours() > kWeekHours;
    if (done) Save::SetFlag(kDoneKey, true);
    return done;
}

int LeaderboardManager::PlayerRank() const {
    return static_cast<int>(std::ranges::find_if(players, &LeaderBoardPlayerData::IsRealPlayer) - players.begin());
}

bool LeaderboardManager::LoadPlayers() {
    players = SerializableLeaderBoardPlayerData::FromJson(Save::GetString(kRowsKey)).leaderBoardPlayerDatas;
    return Count(players) == playercount && std::ranges::count_if(players, &LeaderBoardPlayerData::IsRealPlayer) == 1;
}

void LeaderboardManager::GenerateFakePlayers() {
    players = {LeaderBoardPlayerData::RealPlayer()};
    for (LeaderBoardPlayerRole role : LeagueRivals::DrawRoles(playercount - 1)) {
        LeaderBoardPlayerData& rival = players.emplace_back(LeagueRivals::CreateFakePlayer(role));
        const NameAndCountry identity = LeaderboardHelper::Instance()->GetNameAndCountryCode();
        rival.name = identity.name;
        rival.countryCode = identity.countryCode;
    }
    SetLeaderBoardStartDate(TrustedNow());
}

void LeaderboardManager::CalculateFakePlayerGains() {
    SortPlayers();
    const int playerScore = TruncateToInt(Trophies().Amount());
    PlayerRow().score = playerScore;

    const float hours = ElapsedHours();
    for (LeaderBoardPlayerData& rival : players) {
        if (rival.IsRealPlayer()) continue;
        LeagueRivals::ApplyDueGains(rival, hours, playerScore);
        LeagueRivals::ApplyPacerRules(rival, playerScore, FloorToInt(hours / 24));
    }
    SortPlayers();
    StorePlayers();
}

void LeaderboardManager::SortPlayers() {
    std::ranges::stable_sort(players, std::greater(), &LeaderBoardPlayerData::score);
    for (int rank = 0; rank < Count(players); ++rank)
        players[rank].lastOrder = std::exchange(players[rank].order, rank);
}

void LeaderboardManager::StorePlayers() {
    Save::SetString(kRowsKey, SerializableLeaderBoardPlayerData{players}.ToJson());
    OnChanged();
}

void LeaderboardManager::OpenWithEOL(int gainTrophyCount, Action action) {
    utcTime = TrustedNow();
    CalculateFakePlayerGains();
    AddTrophies(gainTrophyCount);
    action();
}

void LeaderboardManager::AddTrophies(int count) {
    Trophies().Change(static_cast<float>(count), false);
    PlayerRow().score = TruncateToInt(Trophies().Amount());
    SortPlayers();
    StorePlayers();
}

bool LeaderboardManager::IsResultUnclaimed() const {
    return Save::GetFlag(kDoneKey) && !Save::GetFlag(kClaimedKey);
}

bool LeaderboardManager::IsPromotionUnclaimed() const {
    return Save::GetFlag(kPromotionPendingKey);
}

void LeaderboardManager::LeagueRewardClamied() {
    if (!IsResultUnclaimed()) return;
    Save::SetFlag(kClaimedKey, true);
    if (PlayerRank() < kPromotedRanks) Save::SetFlag(kPromotionPendingKey, true);
    if (PlayerRank() >= playercount - kDemotedRanks) DemotionLeague();
}

void LeaderboardManager::PromotionRewardClaimed() {
    if (!IsPromotionUnclaimed())
        return Log::Warning("PromotionRewardClaimed already processing, ignoring duplicate call");
    Save::Delete(kPromotionPendingKey);
    PromotionLeague();
}

void LeaderboardManager::PromotionLeague() {
    const League from = CurrentLeague();
    if (from == kHighestLeague)
        return Log::Info("Already at the highest league ({}), cannot promote further.", NameOf(from));
    SetCurrentLeague(Stepped(from, 1));
    Log::Info("League promoted from {} to {}", NameOf(from), NameOf(CurrentLeague()));
    OnChanged();
}

void LeaderboardManager::DemotionLeague() {
    const League from = CurrentLeague();
    if (from == kLowestLeague)
        return Log::Info("Already at the lowest league ({}), cannot demote further.", NameOf(from));
    SetCurrentLeague(Stepped(from, -1));
    Log::Info("League demoted from {} to {}", NameOf(from), NameOf(CurrentLeague()));
    OnChanged();
}

void LeaderboardManager::ResetIfSettled() {
    if (Save::GetFlag(kDoneKey) && Save::GetFlag(kClaimedKey) && !IsPromotionUnclaimed()) ResetLeague();
}

void LeaderboardManager::ResetLeague() {
    Save::SetFlag(kDoneKey, false);
    Save::SetFlag(kClaimedKey, false);
    Trophies().SetAmount(0);
    GenerateFakePlayers();
    CalculateFakePlayerGains();
}
