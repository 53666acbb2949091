/*
 * Turns leaderboard rows into JSON text and back, and orders them. ToJson and FromJson walk the
 * list and leave each row to WriteRow and ReadRow, which have to agree on the field names. Sorting
 * and finding the player's row work on a plain vector, so they serve any board made of these rows.
 */
#include "liveops/league/leader_board_player_data.h"

#include <algorithm>
#include <functional>

#include "engine/storage/json.h"

namespace {

constexpr char kRowsKey[] = "leaderBoardPlayerDatas";

Json WriteInts(const std::vector<int>& values) {
    return Json::Array({values.begin(), values.end()});
}

std::vector<int> ReadInts(const Json& list) {
    std::vector<int> values;
    for (const Json& value : list.Items()) values.push_back(value.Int(0));
    return values;
}

// A new field needs a line here and one in ReadRow; with just one of them its value is lost at the
// next load.
Json WriteRow(const LeaderBoardPlayerData& row) {
    return Json::Object({
        {"name", row.name},
        {"countryCode", row.countryCode},
        {"score", row.score},
        {"role", static_cast<int>(row.role)},
        {"targetHours", WriteInts(row.targetHours)},
        {"lastHoursValue", row.lastHoursValue},
        {"weeklyTarget", row.weeklyTarget},
        {"competitiveHardness", row.competitiveHardness},
        {"endGameSprinterHardness", row.endGameSprinterHardness},
        {"lastChangeTime", row.lastChangeTime},
        {"lastScore", row.lastScore},
        {"lastOrder", row.lastOrder},
        {"order", row.order},
        {"gainList", WriteInts(row.gainList)},
        {"scoreList", WriteInts(row.scoreList)},
    });
}

// Each read names its fallback, so a row saved without some number or text still loads, with 0 or
// an empty text in its place.
LeaderBoardPlayerData ReadRow(const Json& row) {
    return {
        .name = row["name"].String(""),
        .countryCode = row["countryCode"].String(""),
        .score = row["score"].Int(0),
        .role = LeaderBoardPlayerRole{row["role"].Int(0)},
        .targetHours = ReadInts(row["targetHours"]),
        .lastHoursValue = row["lastHoursValue"].Int(0),
        .weeklyTarget = row["weeklyTarget"].Int(0),
        .competitiveHardness = row["competitiveHardness"].Float(0),
        .endGameSprinterHardness = row["endGameSprinterHardness"].Float(0),
        .lastChangeTime = row["lastChangeTime"].Int(0),
        .lastScore = row["lastScore"].Int(0),
        .lastOrder = row["lastOrder"].Int(0),
        .order = row["order"].Int(0),
        .gainList = ReadInts(row["gainList"]),
        .scoreList = ReadInts(row["scoreList"]),
    };
}

}  // namespace

// The marker name is how the row is found again, so it must not be replaced by the name the player
// sees.
LeaderBoardPlayerData LeaderBoardPlayerData::RealPlayer() {
    LeaderBoardPlayerData row;
    row.name = kRealPlayer;
    row.countryCode = "US";
    row.role = LeaderBoardPlayerRole::Competitive;
    return row;
}

std::string SerializableLeaderBoardPlayerData::ToJson() const {
    Json rows = Json::Array();
    for (const auto& row : leaderBoardPlayerDatas) rows.Push(WriteRow(row));
    return Json::Object({{kRowsKey, rows}}).Dump();
}

SerializableLeaderBoardPlayerData SerializableLeaderBoardPlayerData::FromJson(std::string_view text) {
    // Text that does not parse becomes an empty value, so the loop below adds nothing.
    const Json stored = Json::TryParse(text).value_or(Json());
    SerializableLeaderBoardPlayerData list;
    for (const Json& row : stored[kRowsKey].Items()) list.leaderBoardPlayerDatas.push_back(ReadRow(row));
    return list;
}

void SortByScore(std::vector<LeaderBoardPlayerData>& rows) {
    // Scores 30, 50, 30 become 50, 30, 30 with the two 30s in their former order, so equal rows do
    // not swap places from one sort to the next.
    std::ranges::stable_sort(rows, std::greater(), &LeaderBoardPlayerData::score);
}

int IndexOfRealPlayer(const std::vector<LeaderBoardPlayerData>& rows) {
    // Without a match the search ends past the last row: 3 rows without the player give 3, which
    // is not a valid index.
    return static_cast<int>(std::ranges::find_if(rows, &LeaderBoardPlayerData::IsRealPlayer) - rows.begin());
}
