/*
 * Checks how dates are stored, read from text and calculated with. The fixture is itself the
 * clock, installed for the length of each test, so that now is always the start of 2000 and local
 * time is 5:30 ahead.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include "engine/time/clock.h"

namespace {

// A device five and a half hours east of Greenwich.
class DateTimeTest : public testing::Test, Clock {
protected:
    DateTimeTest() { Replace(this); }
    ~DateTimeTest() override { Replace(nullptr); }

    std::int64_t UtcTicks() const override { return 630'822'816'000'000'000; }  // the start of the year 2000
    std::chrono::minutes ZoneOffset() const override { return std::chrono::minutes(330); }
    double Realtime() const override { return 0; }
};

TEST_F(DateTimeTest, TheStoredFormKeepsTheMomentAndTheKind) {
    // The kind sits in the top two bits and the rest are UTC ticks: 2^62 + 630822816000000000 for
    // UTC, and -2^63 plus the same ticks for local time.
    EXPECT_EQ(DateTime::UtcNow().ToBinaryText(), "5242508834427387904");
    EXPECT_EQ(DateTime::LocalNow().ToBinaryText(), "-8592549220854775808");
    // The last date is local with zero ticks, so its UTC ticks would fall below zero; it must come
    // back all the same.
    for (const DateTime date : {DateTime::UtcNow(), DateTime::LocalNow(), {}, {0, DateTime::Kind::Local}}) {
        EXPECT_EQ(DateTime::FromBinaryText(date.ToBinaryText()).value().ToIsoText(), date.ToIsoText());
    }
    // The last two are a number beyond 64 bits and 2^62 - 1, whose ticks lie past the year 9999.
    for (const char* bad : {"", "soon", "12x", "99999999999999999999", "4611686018427387903"}) {
        EXPECT_FALSE(DateTime::FromBinaryText(bad)) << bad;
    }
}

TEST_F(DateTimeTest, ReadsIsoAndHttpText) {
    // Digits beyond the seventh are cut off, not rounded. In the second case 20:00 at -01:00 is
    // 21:00 UTC, which is 02:30 on the next day here.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29T23:59:59.123456789Z", "2024-02-29T23:59:59.1234567Z"},
        {"2026-01-31T20:00:00.5-01:00", "2026-02-01T02:30:00.5000000+05:30"},
        {"2026-01-31T09:30+0530", "2026-01-31T09:30:00.0000000+05:30"},
        {"2026-01-31 09:30:00", "2026-01-31T09:30:00.0000000"},
        {"0001-01-01", "0001-01-01T00:00:00.0000000"},
    };
    for (const auto& [text, expected] : cases) {
        // A text that fails to parse turns into the year 2000, which none of the cases expects.
        EXPECT_EQ(DateTime::FromIsoText(text).value_or(DateTime::UtcNow()).ToIsoText(), expected);
    }
    for (const char* bad : {"", ".", "2026-02-30", "2026-01-31T25:00:00Z", "2026-01-31T09:30:00Zx", "0000-01-01"}) {
        EXPECT_FALSE(DateTime::FromIsoText(bad)) << bad;
    }
    EXPECT_EQ(DateTime::FromHttpText("Sat, 01 Jan 2000 00:00:00 GMT"), DateTime::UtcNow());
    EXPECT_FALSE(DateTime::FromHttpText("Sat, 01 Jan 2000"));
}

TEST_F(DateTimeTest, ArithmeticSaturates) {
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.AddDays(1e30).ToIsoText(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(now.AddSeconds(-INFINITY), DateTime{});
    EXPECT_EQ(now.AddHours(NAN), now);
    // Half a second before the year 2000 falls on the last day of 1999.
    EXPECT_EQ(now.AddSeconds(-0.5).Date(), DateTime::From({.year = 1999, .month = 12, .day = 31}));
    EXPECT_EQ(DateTime::LocalNow().UnixSeconds(), 946'684'800);

    const TimeSpan back = now - now.AddHours(49.5);
    // Every part carries the sign: -49.5 hours are -2 days, -1 hour and -30 minutes.
    EXPECT_EQ(std::tuple(back.Days(), back.Hours(), back.Minutes()), std::tuple(-2, -1, -30));
}

}  // namespace
