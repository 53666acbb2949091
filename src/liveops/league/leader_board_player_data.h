#pragma once

#include <string>
#include <string_view>
#include <vector>

// How a generated player behaves. The values are stored.
enum class LeaderBoardPlayerRole {
    Pacer_550_600,
    Pacer_500_550,
    Pacer_450_500,
    Competitive,
    Aggressive,
    Endgame_Sprinter,
    Random_Rival,
    Passive,
    Churner,
    Late_Joiner,
    Pacer_8,
    Pacer_7,
    Pacer_6,
};

// One row of a leaderboard: the player, or a rival made up on the device.
struct LeaderBoardPlayerData {
    static constexpr char kRealPlayer[] = "real_player";  // a marker, never shown

    static LeaderBoardPlayerData RealPlayer();
    bool IsRealPlayer() const { return name == kRealPlayer; }

    std::string name;
    std::string countryCode;
    int score = 0;
    LeaderBoardPlayerRole role{};
    std::vector<int> targetHours;  // when it gains, from the start of the contest
    int lastHoursValue = 0;        // the last of those that was applied
    int weeklyTarget = 0;          // of a pacer
    float competitiveHardness = 0;
    float endGameSprinterHardness = 0;
    int lastChangeTime = 0;
    int lastScore = 0;  // before the latest gain
    int lastOrder = 0;
    int order = 0;  // 0 is first
    std::vector<int> gainList;
    std::vector<int> scoreList;  // a race's total at each of `targetHours`
};

// Highest score first; rows of one score keep their order.
void SortByScore(std::vector<LeaderBoardPlayerData>& rows);
// The place of the player's own row, or the count of rows where it is missing.
int IndexOfRealPlayer(const std::vector<LeaderBoardPlayerData>& rows);

// The rows as the save keeps them.
struct SerializableLeaderBoardPlayerData {
    std::vector<LeaderBoardPlayerData> leaderBoardPlayerDatas;

    std::string ToJson() const;
    static SerializableLeaderBoardPlayerData FromJson(std::string_view text);  // no rows if it is unreadable
};
