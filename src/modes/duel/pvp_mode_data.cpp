/*
 * Converts the duel mode's progress and rewards to and from JSON text, and holds the small pure
 * rules around them: why a period ended, how rewards scale, which reward a win count selects, how
 * timers read and which flag a language gets. Nothing here keeps state, so each function depends
 * on its arguments or its own object alone. The JSON keys in ToText and FromText must stay in
 * step, because a key that is not found silently reads as its default.
 */
#include "modes/duel/pvp_mode_data.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "engine/math/numbers.h"
#include "engine/storage/json.h"

std::string PVPModeData::ToText() const {
    return Json::Object({{"isActive", isActive},
                         {"winCount", winCount},
                         {"failCount", failCount},
                         {"modeStartTime", modeStartTime},
                         {"cooldownEndTime", cooldownEndTime}})
        .Dump();
}

PVPModeData PVPModeData::FromText(std::string_view text) {
    // Unparsable text becomes an empty Json, which is not an object, so the caller gets a default
    // PVPModeData instead of an error.
    const Json json = Json::TryParse(text).value_or(Json());
    PVPModeData data;
    if (!json.IsObject()) return data;
    data.isActive = json["isActive"].Bool(false);
    data.winCount = json["winCount"].Int(0);
    data.failCount = json["failCount"].Int(0);
    data.modeStartTime = json["modeStartTime"].Int64(0);
    data.cooldownEndTime = json["cooldownEndTime"].Int64(0);
    return data;
}

std::string PVPModeData::EndReason() const {
    // The order sets the priority: reaching the win limit is reported first, then the fail limit,
    // and time is what remains when neither was reached.
    if (winCount > kMaxWinCount - 1) return "max_wins";
    return failCount < kMaxFailCount ? "time_expired" : "max_fails";
}

DailyFreeRewardData PVPRewardData::ToDailyFreeRewardData(bool isClaimed) const {
    return {.isClaimed = isClaimed,
            .itemType = itemType,
            .amount = static_cast<float>(amount),
            .cardKeys = cardKeys,
            .cardAmounts = cardAmounts};
}

// Stored in the daily reward's format and always as unclaimed. The amount passes through a float
// there, so FromText rounds it back to an integer.
std::string PVPRewardData::ToText() const {
    return ToDailyFreeRewardData(false).ToJson().Dump();
}

PVPRewardData PVPRewardData::FromText(std::string_view text) {
    const DailyFreeRewardData slot = DailyFreeRewardData::FromJson(Json::TryParse(text).value_or(Json()));
    return {slot.itemType, RoundToInt(slot.amount), slot.cardKeys, slot.cardAmounts};
}

std::vector<PVPRewardData> ScaleRewards(const std::vector<PVPRewardData>& authored, float averageUpgradeCost) {
    std::vector<PVPRewardData> scaled = authored;
    for (PVPRewardData& slot : scaled) {
        if (slot.itemType == ItemType::Coin)
            slot.amount = RoundToInt(averageUpgradeCost * static_cast<float>(slot.amount));
    }
    return scaled;
}

// Wins past the end of the list keep using its last entry: with a count of 5, 3 wins give index 3
// and 7 wins give 4. The count must be at least 1, since 0 would yield -1.
int PerWinIndex(int winCount, int count) {
    if (winCount < 0) return 0;
    return std::min(winCount, count - 1);
}

std::string ModeTimerText(std::int64_t remaining) {
    // Minutes are not wrapped into hours, so 754 seconds read 12m:34s and 3725 read 62m:05s.
    return fmt::format("{:02}m:{:02}s", remaining / 60, remaining % 60);
}

std::string CooldownTimerText(std::int64_t remaining) {
    // Here hours are split off first: 3725 seconds read 01:02:05.
    return fmt::format("{:02}:{:02}:{:02}", remaining / 3600, remaining % 3600 / 60, remaining % 60);
}

// English alone looks at the region, to tell GB from US; other languages map through the table and
// ignore it. Matching is exact and case-sensitive, so "ko" or an unlisted language falls through
// to US.
std::string CountryCodeOf(std::string_view gameLanguage, std::string_view region) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kCodes{{{"KO", "KR"},
                                                                                    {"ES", "ES"},
                                                                                    {"DE", "DE"},
                                                                                    {"PT", "PT"},
                                                                                    {"JA", "JP"},
                                                                                    {"ID", "ID"},
                                                                                    {"IT", "IT"},
                                                                                    {"RU", "RU"},
                                                                                    {"FR", "FR"},
                                                                                    {"ZH-TW", "CN"},
                                                                                    {"ZH-CN", "CN"}}};
    if (gameLanguage == "EN") return region == "GB" ? "GB" : "US";
    for (const auto& [language, code] : kCodes) {
        if (language == gameLanguage) return std::string(code);
    }
    return "US";
}
