/*
 * Compares formatted numbers and report ids with exact strings. Every number in the table goes
 * through both formatters, so each row shows where they part. The formatting tests keep an engine
 * alive, and one of them gives it a simulated device to change the decimal separator.
 */
#include "core/numbers/format_number.h"

#include <gtest/gtest.h>

#include "core/analytics/event_manager.h"
#include "drive/simulated_world.h"
#include "engine/engine.h"

namespace {

struct Case {
    float number;
    const char* large;
    const char* damage;
};

TEST(FormatNumber, ShortensWithSuffixes) {
    Engine engine;
    // Below 1000 the large form rounds up to a whole number (12.34 to 13), while damage keeps one
    // decimal. The suffix is chosen before rounding, so 999.2 becomes 1000 and not 1k.
    const Case cases[] = {
        {0, "0", "0"},         {-0.3f, "0", "-0.3"},    {-25, "-25", "-25"},       {12.34f, "13", "12.3"},
        {0.25f, "1", "0.3"},   {250, "250", "250"},     {999.2f, "1000", "999.2"}, {1000, "1k", "1k"},
        {1005, "1.01k", "1k"}, {1234, "1.23k", "1.2k"}, {15200, "15.2k", "15.2k"}, {1.5e6f, "1.5m", "1.5m"},
        {2e15f, "2q", "2q"},   {2e18f, "2Q", "2Q"},     {3e38f, "300e", "300e"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FormatNumber::FormatLargeNumber(test.number), test.large);
        EXPECT_EQ(FormatNumber::FormatDamageNumber(test.number), test.damage);
    }
}

TEST(FormatNumber, UsesTheDevicesDecimalSeparator) {
    // Declared before the engine, which is given only a pointer to it, so that it outlives the
    // engine.
    SimulatedDevice device;
    device.language = "de";
    EngineOptions options;
    options.device = &device;
    Engine engine(options);
    EXPECT_EQ(FormatNumber::FormatLargeNumber(1234), "1,23k");
}

TEST(ReportIds, KeepOnlyLettersAndDigits) {
    EXPECT_EQ(EventManager::ToEventId("  Fire Wall II ", "."), "fire.wall.ii");
    EXPECT_EQ(EventManager::ToEventId("Laser-Gun!!", "_"), "laser_gun");
    EXPECT_EQ(EventManager::ToEventId("Çift Atış", ""), "çift.atış");
    EXPECT_EQ(EventManager::ToEventId("ДРОН — 無人機 2", "_"), "дрон_無人機_2");
    EXPECT_EQ(EventManager::ToEventId("?!", "_"), "");

    EXPECT_EQ(EventManager::SanitizeSkillId("Çift Atış"), "cift_atis");
    // A hyphen vanishes here, whereas ToEventId turns it into the separator.
    EXPECT_EQ(EventManager::SanitizeSkillId("Ice-Bolt 2"), "icebolt_2");
    EXPECT_EQ(EventManager::SanitizeSkillId(""), "unknown");
}

}  // namespace
