#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time in ticks of 100 ns. All arithmetic saturates.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    double TotalMilliseconds() const;
    double TotalSeconds() const;
    double TotalMinutes() const;
    double TotalHours() const;
    double TotalDays() const;

    // The fields of "3 d 04:05:06", cut towards zero.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

// A moment in ticks since year 1. Comparing and subtracting look at the ticks alone; results clamp to the years 1 to
// 9999. The default is the earliest date.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    struct Fields {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;
    };

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static DateTime UtcNow();  // the device's clocks
    static DateTime LocalNow();
    static DateTime From(Fields fields, Kind kind = Kind::Utc);
    static DateTime FromUnixSeconds(std::int64_t seconds);

    // The stored form: 64 bits with the kind in the top two (a local time is stored as UTC), and its decimal text.
    // Anything unreadable gives nothing.
    std::int64_t ToBinary() const;
    std::string ToBinaryText() const;
    static std::optional<DateTime> FromBinary(std::int64_t binary);
    static std::optional<DateTime> FromBinaryText(std::string_view text);

    // Round-trip text: "2026-01-31T09:30:00.0000000Z", with "+01:00" for a local time. Parsing takes any ISO 8601 date.
    std::string ToIsoText() const;
    static std::optional<DateTime> FromIsoText(std::string_view text);
    static std::optional<DateTime> FromHttpText(std::string_view text);  // "Sat, 31 Jan 2026 09:30:00 GMT"

    Fields Split() const;
    DateTime Date() const;  // its midnight
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    std::int64_t UnixSeconds() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};
