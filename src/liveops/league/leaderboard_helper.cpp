/*
 * Makes up names and countries for rivals, finds flags, centres a list on a row and writes time
 * texts. The name table is read once at creation; after that Draw decides between a numbered name
 * and a listed one, by the device's language and a random roll. The generator is passed in, so the
 * first draw and the redraws of a taken name can use different ones. The time texts share Whole,
 * which cuts one unit out of a count of seconds.
 */
#include "liveops/league/leaderboard_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/storage/csv.h"
#include "engine/ui/scroll_view.h"

namespace {

// A roll of 0.40 takes a listed name, one of 0.70 a numbered one.
constexpr float kListedNameShare = 0.65f;
constexpr int kDrawsForAFreshName = 8;  // a short name table may hold fewer names than a board has rows
constexpr float kMinute = 60, kHour = 3600, kDay = 86400;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsAsianCountry(std::string_view code) {
    return code == "JP" || code == "KR" || code == "CN";
}

bool IsAsianDevice() {
    const std::string language = Device::Current().Language();
    return language == "ja" || language == "ko" || language == "zh";
}

bool RollGenericName(RandomGenerator& random) {
    return random.Value() > kListedNameShare;
}

// The whole units in what is left of `seconds` after the larger units are taken out.
int Whole(float unit, float seconds, float largerUnit = INFINITY) {
    // The default `largerUnit` is infinite, and fmod by infinity leaves `seconds` as it is, so the
    // largest unit is not cut. For 90061 seconds the hours are 90061 mod 86400 = 3661, divided by
    // 3600 and floored: 1. Negative time gives 0.
    return std::max(0, FloorToInt(std::fmod(seconds, largerUnit) / unit));
}

}  // namespace

void LeaderboardHelper::LoadUsernamesFromCSV() {
    // Lets the table be loaded again without doubling its entries.
    _usernames.clear();
    if (!nickNameTextAsset) return Log::Error("nickNameTextAsset null!");

    const std::vector<CsvRow> rows = ParseCsv(*nickNameTextAsset, "rival names");
    // Row 0 is the header.
    for (std::size_t index = 1; index < rows.size(); ++index) {
        if (rows[index].size() < 2) continue;
        std::string code = Trimmed(rows[index][1]);
        // Upper case is what IsAsianCountry and the flag table compare with. The cast to unsigned
        // char is needed because toupper is undefined for negative values, which a plain char may
        // hold.
        for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        _usernames.push_back({Trimmed(rows[index][0]), code});
    }
}

NameAndCountry LeaderboardHelper::GetNameAndCountryCode() const {
    return Draw(Random());
}

// A name drawn again is only a look, so it comes from the looks' generator and leaves the rules' draws as they were.
NameAndCountry LeaderboardHelper::GetNameAndCountryCode(const std::vector<LeaderBoardPlayerData>& board) const {
    auto isTaken = [&board](const NameAndCountry& drawn) {
        return std::ranges::any_of(board,
                                   [&drawn](const LeaderBoardPlayerData& row) { return row.name == drawn.name; });
    };
    NameAndCountry drawn = GetNameAndCountryCode();
    // The first name counts as draw 1, so there are at most 7 redraws; the last one is used even
    // if it is taken too.
    for (int draw = 1; draw < kDrawsForAFreshName && isTaken(drawn); ++draw) drawn = Draw(VisualRandom());
    return drawn;
}

NameAndCountry LeaderboardHelper::Draw(RandomGenerator& random) const {
    if (IsAsianDevice()) {
        if (RollGenericName(random)) return GenericPlayer(random, 10000, 99999);
        // Without a fitting entry the draw falls through to the general case below, with a new
        // roll.
        if (const auto listed = PickListed(random, true)) return *listed;
    }
    if (RollGenericName(random)) return GenericPlayer(random, 1000, 9999);
    if (const auto listed = PickListed(random, false)) return *listed;

    // Reached when the roll asked for a listed name and the table has none outside the Asian
    // countries; the caller gets an empty name and country.
    Log::Error("Username list is empty!");
    return {};
}

NameAndCountry LeaderboardHelper::GenericPlayer(RandomGenerator& random, int lowestNumber, int numberLimit) const {
    const int number = random.Int(lowestNumber, numberLimit);
    // The country comes from the flag table itself, so GetCountrySprite finds an entry for it.
    return {fmt::format("player_{}", number), random.Pick(countryCodeAndFlags).countryCode};
}

std::optional<NameAndCountry> LeaderboardHelper::PickListed(RandomGenerator& random, bool asian) const {
    // Pointers into _usernames, good as long as the table is not reloaded; the chosen entry is
    // copied on return.
    std::vector<const NameAndCountry*> candidates;
    for (const NameAndCountry& entry : _usernames) {
        if (IsAsianCountry(entry.countryCode) == asian) candidates.push_back(&entry);
    }
    if (candidates.empty()) return std::nullopt;
    return *random.Pick(candidates);
}

Sprite LeaderboardHelper::GetCountrySprite(std::string_view countryCode) const {
    const auto found = std::ranges::find(countryCodeAndFlags, countryCode, &CountryCodeAndFlag::countryCode);
    if (found != countryCodeAndFlags.end()) return found->flagSprite;
    Log::Error("Country Code'a uygun flag bulunamadı code: {}", countryCode);
    return {};
}

void LeaderboardHelper::CenterToTarget(ScrollView& scrollRect, const UiRect& target, float animationTime, Action action,
                                       bool withAnimation) {
    // The instant path calls `action` directly, so an empty one is replaced first. That call comes
    // before this method returns, while the animated path calls it when the scroll ends.
    if (!action) action = [] {};
    const float position = scrollRect.PositionCentering(target);
    if (withAnimation) {
        scrollRect.ScrollTo(position, animationTime).SetEase(Ease::InOutSine).OnComplete(this, action);
    } else {
        scrollRect.SetNormalizedPosition(position);
        action();
    }
}

std::string LeaderboardHelper::GetTimeText(float seconds) {
    return fmt::format("{}D {}H {:02}M", Whole(kDay, seconds), Whole(kHour, seconds, kDay),
                       Whole(kMinute, seconds, kHour));
}

std::string LeaderboardHelper::GetTimeTextDayHours(float seconds) {
    return fmt::format("{}D:{:02}H", Whole(kDay, seconds), Whole(kHour, seconds, kDay));
}

std::string LeaderboardHelper::GetTimeTextWithSeconds(float seconds) {
    // Whole days are dropped: 90061 seconds give "1H 01M 01S".
    return fmt::format("{}H {:02}M {:02}S", Whole(kHour, seconds, kDay), Whole(kMinute, seconds, kHour),
                       Whole(1, seconds, kMinute));
}

std::string LeaderboardHelper::GetTimeTextMinutesAndSeconds(float seconds) {
    // Minutes are not cut at an hour: 3725 seconds give 62 minutes and 5 seconds.
    return fmt::format("{:02}:{:02}", Whole(kMinute, seconds), Whole(1, seconds, kMinute));
}
