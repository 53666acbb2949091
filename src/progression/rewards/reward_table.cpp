/*
 * Parses the two reward CSV texts into rows and looks up drone card amounts. Split and Trimmed cut
 * the text into cells without copying, so cells are valid only while the CSV text lives. There is
 * no quoting: a comma always ends a cell. Cells that are not whole numbers count as missing.
 */
#include "progression/rewards/reward_table.h"

#include <charconv>
#include <optional>

#include "engine/math/numbers.h"
#include "engine/platform/log.h"

namespace {

using Cells = std::vector<std::string_view>;

std::string_view Trimmed(std::string_view text) {
    // The carriage return is included so that files with Windows line ends parse the same way.
    constexpr std::string_view kSpace = " \t\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

Cells Split(std::string_view text, char separator) {
    Cells cells;
    // After the last cell, end is npos and end + 1 wraps to 0, so remove_prefix removes nothing
    // before the loop stops. Even an empty text gives one cell, which is why callers may use
    // front().
    for (std::size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        cells.push_back(Trimmed(text.substr(0, end)));
    }
    return cells;
}

std::optional<int> ParseInt(std::string_view cell) {
    int value = 0;
    auto [end, error] = std::from_chars(cell.begin(), cell.end(), value);
    // The whole cell must be used up: "12" is a number, while "12x" and an empty cell are not.
    return error == std::errc() && end == cell.end() ? std::optional(value) : std::nullopt;
}

std::optional<std::string> CardKeyOf(std::string_view column) {
    if (column.starts_with("A_") || column.starts_with("U_")) return fmt::format("{}_collectedcard", column.substr(2));
    if (column.starts_with("M_")) return fmt::format("Module_{}_cardCount", column.substr(2));
    return std::nullopt;
}

}  // namespace

std::vector<LevelReward> ParseRewardTable(std::string_view csv, const std::function<CardRewards(int)>& droneCardsAt) {
    const Cells lines = Split(csv, '\n');
    const Cells columns = Split(lines.front(), ',');
    std::vector<LevelReward> rows;
    int lastGems = 0;
    for (int line = 1; line < Count(lines); ++line) {
        const Cells cells = Split(lines[line], ',');
        if (cells.size() < 2) continue;
        const std::optional<int> level = ParseInt(cells.front());
        if (!level) {
            Log::Error("Line {} of the reward table has no level index.", line + 1);
            continue;
        }

        LevelReward row{.level = *level};
        CardRewards& cards = row.cardRewardInformations;
        for (int i = 1; i < std::min(Count(columns), Count(cells)); ++i) {
            const int amount = ParseInt(cells[i]).value_or(0);
            if (columns[i] == "Given Gem") {
                // A blank or zero gem cell repeats the last positive amount above it: 50, blank,
                // 80 is read as 50, 50, 80.
                if (amount > 0) lastGems = amount;
                row.gemAmount = lastGems;
            } else if (columns[i].starts_with("D_")) {
                // The cell's own number is not used here; the level alone decides which cards are
                // added.
                for (CardRewardInformation& card : droneCardsAt(row.level)) cards.push_back(std::move(card));
            } else if (amount > 0) {
                if (std::optional<std::string> key = CardKeyOf(columns[i])) cards.push_back({*key, amount});
            }
        }
        if (!row.IsEmpty()) rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<int> ParseDroneCardTable(std::string_view csv) {
    const Cells lines = Split(csv, '\n');
    if (lines.size() < 2) Log::Error("Drone Card Reward CSV format error!");

    std::vector<int> table;
    for (int line = 1; line < Count(lines); ++line) {
        const Cells cells = Split(lines[line], ',');
        const int difference = ParseInt(cells.front()).value_or(0);
        if (cells.size() < 2 || difference < 1) continue;
        // Differences that no line mentions stay at 0. The lines "1,1" and "4,2" give {1, 0, 0,
        // 2}, and a repeated difference overwrites the earlier one.
        if (Count(table) < difference) table.resize(difference);
        table[difference - 1] = ParseInt(cells[1]).value_or(0);
    }
    return table;
}

int GetDroneCardRewardAmount(const std::vector<int>& droneCardTable, int levelsSincePurchase) {
    if (levelsSincePurchase < 0) return 0;
    if (droneCardTable.empty()) {
        Log::Error("droneCardRewardLevels list is null or empty! Using default value 1.");
        return 1;
    }
    // Differences 0 and 1 both read the first element, and those past the end repeat the last one:
    // with 10 elements, 25 reads element 9.
    return droneCardTable[ClampInt(levelsSincePurchase - 1, 0, Count(droneCardTable) - 1)];
}
