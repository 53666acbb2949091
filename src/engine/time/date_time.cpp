/*
 * Does date and time arithmetic on a 64-bit count of ticks since the start of year 1. Adding to or
 * subtracting from a DateTime first saturates as a TimeSpan and is then clamped to the supported
 * years, so neither step can wrap around. Calendar fields exist only at the edges: From and the
 * text parsers turn them into ticks, and Split turns ticks back into fields. Local times depend on
 * Clock::Current, so converting the same value can give another result once the device's zone
 * changes.
 */
#include "engine/time/date_time.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

#include "engine/math/numbers.h"
#include "engine/time/clock.h"

namespace {

constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr std::int64_t kMillisecond = kSecond / 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// The days from the start of year 1 to the start of 1970.
constexpr std::int64_t kUnixEpoch = 719'162 * kDay;
constexpr std::int64_t kLastTick = 3'652'059 * kDay - 1;
constexpr int kFractionDigits = 7;

// The last tick is about 3.16e18 and 2^62 is about 4.61e18, so every valid count leaves the top
// two bits free for the kind.
constexpr int kKindShift = 62;
constexpr std::int64_t kTickRange = std::int64_t{1} << kKindShift;

using Limits = std::numeric_limits<std::int64_t>;

// The offset in force now, whatever date it is applied to: a winter date converted in summer gets
// the summer offset.
TimeSpan Zone() {
    return {Clock::Current().ZoneOffset().count() * kMinute};
}

DateTime Clamped(TimeSpan sinceYearOne, DateTime::Kind kind) {
    return {std::clamp<std::int64_t>(sinceYearOne.ticks, 0, kLastTick), kind};
}

// Whole units and the fraction are converted apart, so that a long span keeps its last ticks.
TimeSpan SpanOf(double amount, std::int64_t unit) {
    // NOLINTNEXTLINE(bugprone-integer-division): the bound is in whole units
    if (!(std::abs(amount) < static_cast<double>(Limits::max() / unit))) return {TruncateToInt64(amount * 1e19)};
    // Under the bound above, neither the product nor the sum can overflow. 1.5 seconds gives
    // 10,000,000 ticks for the whole part and 5,000,000 for the rest, which is rounded to the
    // nearest tick.
    const double whole = std::trunc(amount);
    return {TruncateToInt64(whole) * unit + std::llround((amount - whole) * static_cast<double>(unit))};
}

double UnitsIn(TimeSpan span, std::int64_t unit) {
    return static_cast<double>(span.ticks) / static_cast<double>(unit);
}

// The moment in UTC, if all of the text has that format.
std::optional<DateTime> ParseWhole(const std::string& text, const char* format) {
    std::istringstream stream(text);
    // Keeps day and month names English whatever the global locale is.
    stream.imbue(std::locale::classic());
    date::sys_seconds moment;
    date::from_stream(stream, format, moment);
    // Text left over after the format is a failure, so "2026-01-31x" does not pass as a date.
    if (stream.fail() || stream.rdbuf()->sgetc() != EOF) return std::nullopt;
    const std::int64_t seconds = moment.time_since_epoch().count();
    const DateTime parsed = DateTime::FromUnixSeconds(seconds);
    // FromUnixSeconds clamps, so a moment outside the supported years comes back changed and is
    // refused: one in year 0 would otherwise turn into the first day of year 1.
    if (parsed.UnixSeconds() != seconds) return std::nullopt;
    return parsed;
}

// Takes the fraction of a second, which may have any number of digits, out of the text.
TimeSpan CutFraction(std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return {};
    const std::size_t end = std::min(text.find_first_not_of("0123456789", point + 1), text.size());
    std::string digits = text.substr(point + 1, end - point - 1);
    // Seven digits make the number a count of ticks: "5" becomes 5000000, and "123456789" is cut
    // to 1234567, not rounded. A point without digits gives 0.
    digits.resize(kFractionDigits, '0');
    text.erase(point, end - point);
    return {std::stoll(digits)};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOf(seconds, kSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOf(minutes, kMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOf(hours, kHour);
}
TimeSpan TimeSpan::FromDays(double days) {
    return SpanOf(days, kDay);
}

double TimeSpan::TotalMilliseconds() const {
    return UnitsIn(*this, kMillisecond);
}
double TimeSpan::TotalSeconds() const {
    return UnitsIn(*this, kSecond);
}
double TimeSpan::TotalMinutes() const {
    return UnitsIn(*this, kMinute);
}
double TimeSpan::TotalHours() const {
    return UnitsIn(*this, kHour);
}
double TimeSpan::TotalDays() const {
    return UnitsIn(*this, kDay);
}

int TimeSpan::Days() const {
    return static_cast<int>(ticks / kDay);
}
int TimeSpan::Hours() const {
    return static_cast<int>(ticks / kHour % 24);
}
// The remainder keeps the span's sign: minus 90 minutes has Hours -1 and Minutes -30.
int TimeSpan::Minutes() const {
    return static_cast<int>(ticks / kMinute % 60);
}
int TimeSpan::Seconds() const {
    return static_cast<int>(ticks / kSecond % 60);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only if both sides have the same sign, so the sign of one tells which limit
    // was passed.
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) return {other.ticks > 0 ? Limits::max() : Limits::min()};
    return {sum};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t rest = 0;
    // Taking away a negative span can only overflow upwards, and a positive one only downwards.
    if (__builtin_sub_overflow(ticks, other.ticks, &rest)) return {other.ticks < 0 ? Limits::max() : Limits::min()};
    return {rest};
}

DateTime DateTime::UtcNow() {
    return Clamped({Clock::Current().UtcTicks()}, Kind::Utc);
}

DateTime DateTime::LocalNow() {
    return UtcNow().ToLocal();
}

DateTime DateTime::From(Fields fields, Kind kind) {
    // Only the year and month are clamped; the other fields carry over. 30 February 2026 is 29
    // days after the 1st, which gives 2 March, and day 0 is the last day of the month before.
    const date::sys_days firstOfMonth = date::year(ClampInt(fields.year, 1, 9999)) / ClampInt(fields.month, 1, 12) / 1;
    const TimeSpan day = TimeSpan::FromDays(firstOfMonth.time_since_epoch().count() + (fields.day - 1.0));
    // The double factors keep large field values from overflowing int.
    const TimeSpan time = TimeSpan::FromSeconds(fields.hour * 3600.0 + fields.minute * 60.0 + fields.second);
    return Clamped(TimeSpan{kUnixEpoch + fields.millisecond * kMillisecond} + day + time, kind);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Doubles hold whole seconds exactly up to 2^53, far past year 9999, so the conversion loses
    // nothing within the supported range.
    return DateTime{kUnixEpoch, Kind::Utc}.AddSeconds(static_cast<double>(seconds));
}

std::int64_t DateTime::ToBinary() const {
    // Stored as UTC, a local time still names the same moment after the device has changed zones.
    const std::int64_t stored = kind == Kind::Local ? ticks - Zone().ticks : ticks;
    const auto kindBits = static_cast<std::uint64_t>(kind) << kKindShift;
    // The mask also wraps negative counts: at +01:00 the first local tick is stored as 2^62 -
    // 36,000,000,000, which FromBinary turns back.
    return static_cast<std::int64_t>(kindBits) | (stored & (kTickRange - 1));
}

std::string DateTime::ToBinaryText() const {
    return std::to_string(ToBinary());
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    std::int64_t stored = binary & (kTickRange - 1);
    // Local sets the top bit and makes the number negative. Of the other two kinds, Utc sets the
    // bit below it and so reaches kTickRange.
    if (binary >= 0) {
        if (stored > kLastTick) return std::nullopt;
        return DateTime{stored, binary >= kTickRange ? Kind::Utc : Kind::Unspecified};
    }
    // East of Greenwich the earliest local times lie before the first UTC tick, and were stored wrapped around.
    if (stored > kTickRange - kDay) stored -= kTickRange;
    // West of Greenwich the latest local times are stored past the last tick, hence the extra day.
    // Adding the zone and clamping brings them back into range.
    if (stored > kLastTick + kDay) return std::nullopt;
    return Clamped(TimeSpan{stored} + Zone(), Kind::Local);
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // Both checks are needed: empty or overflowing text reports an error, while "12x" parses and
    // merely stops early.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return FromBinary(binary);
}

std::string DateTime::ToIsoText() const {
    const Fields fields = Split();
    const std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", fields.year, fields.month,
                                         fields.day, fields.hour, fields.minute, fields.second, ticks % kSecond);
    if (kind != Kind::Local) return kind == Kind::Utc ? text + 'Z' : text;
    const TimeSpan zone = Zone();
    // The sign comes from the whole offset, since Hours is 0 for one of minus 30 minutes, which
    // has to print as "-00:30".
    return fmt::format("{}{}{:02}:{:02}", text, zone.ticks < 0 ? '-' : '+', std::abs(zone.Hours()),
                       std::abs(zone.Minutes()));
}

std::optional<DateTime> DateTime::FromIsoText(std::string_view text) {
    std::string whole(text);
    std::ranges::replace(whole, ' ', 'T');
    // Cut out once here and added back to whichever format matches, so the formats deal with whole
    // seconds only.
    const TimeSpan fraction = CutFraction(whole);
    for (const std::string format : {"%FT%T", "%FT%R", "%F", "%Y%m%dT%H%M%S"}) {
        if (auto utc = ParseWhole(whole, (format + "Z").c_str())) return *utc + fraction;
        // Text without a zone keeps its digits as written and is marked Unspecified.
        if (auto plain = ParseWhole(whole, format.c_str())) return DateTime{plain->ticks, Kind::Unspecified} + fraction;
        // Without a sign, any two digits would be taken for a zone.
        if (whole.find_first_of("+-", whole.find('T')) == std::string::npos) continue;
        // The first takes "+01:00", the second "+0100". The result is the same moment in the
        // device's zone: 09:30+01:00 reads 11:30 on a device at +03:00.
        for (const char* zone : {"%Ez", "%z"}) {
            if (auto zoned = ParseWhole(whole, (format + zone).c_str())) return (*zoned + fraction).ToLocal();
        }
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::FromHttpText(std::string_view text) {
    return ParseWhole(std::string(text), "%a, %d %b %Y %T GMT");
}

DateTime::Fields DateTime::Split() const {
    const TimeSpan sinceYearOne{ticks};
    // The date library counts days from 1970, so tick 0 becomes day -719,162, which is 1 January
    // of year 1.
    const date::year_month_day day = date::sys_days(date::days(sinceYearOne.Days() - kUnixEpoch / kDay));
    return {.year = static_cast<int>(day.year()),
            .month = static_cast<int>(static_cast<unsigned>(day.month())),
            .day = static_cast<int>(static_cast<unsigned>(day.day())),
            .hour = sinceYearOne.Hours(),
            .minute = sinceYearOne.Minutes(),
            .second = sinceYearOne.Seconds(),
            .millisecond = static_cast<int>(ticks / kMillisecond % 1000)};
}

DateTime DateTime::Date() const {
    return {ticks - ticks % kDay, kind};
}

DateTime DateTime::ToUtc() const {
    // An Unspecified time is taken as local here but as UTC in ToLocal: at +01:00, 09:00 becomes
    // 08:00 through this method and 10:00 through the other.
    return kind == Kind::Utc ? *this : DateTime{ticks, Kind::Utc} - Zone();
}

DateTime DateTime::ToLocal() const {
    return kind == Kind::Local ? *this : DateTime{ticks, Kind::Local} + Zone();
}

std::int64_t DateTime::UnixSeconds() const {
    // An Unspecified time counts as UTC here, unlike in ToUtc. Dividing before subtracting rounds
    // down before 1970 too: the last tick of 1969 gives -1, where dividing the difference would
    // give 0.
    return (kind == Kind::Local ? ToUtc().ticks : ticks) / kSecond - kUnixEpoch / kSecond;
}

DateTime DateTime::operator+(TimeSpan span) const {
    return Clamped(TimeSpan{ticks} + span, kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    return Clamped(TimeSpan{ticks} - span, kind);
}
