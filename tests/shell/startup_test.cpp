/*
 * Checks what a launch sets up: the trusted clock, the player's name, migrated saves, offer pacing
 * and the defaults of remote records. Tests prepare the network, the device clock and the save,
 * launch the game, and compare the result with the true time or with saved values. The device
 * clock can be shifted apart from the true one, which shows which of them the game follows.
 * Several tests launch again on the same save, to tell what happens once from what happens at
 * every start.
 */
#include <gmock/gmock.h>

#include "core/startup/network_time.h"
#include "core/startup/remote_records.h"
#include "engine/scene/scenes.h"
#include "services/configuration.h"
#include "support/game_test.h"

namespace {

using StartupTest = GameTest;

// Positive when the game's clock is ahead. The true time ignores the device offset, so an offset
// of one hour that the game follows shows up as 3600.
double SecondsOffTrueTime(const Driver& game) {
    return (NetworkTime::Instance()->DateTimeNow() - game.clock.TrueUtc()).TotalSeconds();
}

bool InMainScene() {
    return Scenes::ActiveName() == "Main";
}

// The splash waits for the clock as long as its request runs, and no longer.
TEST_F(StartupTest, ReachesTheMenuQuicklyOnlineAndOffline) {
    struct Case {
        bool answers;
        bool silent;
        float waits;
    };
    // The three cases are an answer at once, a failure at once, and silence until the request
    // gives up after 3 seconds.
    for (Case test : {Case{true, false, 0}, Case{false, false, 0}, Case{false, true, 3}}) {
        game.network.timeServerAnswers = test.answers;
        game.network.timeServerSilent = test.silent;
        game.LaunchToSplash();
        if (test.waits > 0) {
            // In the silent case the splash must still be there at 2.9 seconds.
            EXPECT_FALSE(game.TryStepUntil(InMainScene, test.waits - 0.1f));
        }
        game.StepUntil(InMainScene, 1.5f + test.waits);
        EXPECT_EQ(Save::Has("nt_last_server_utc"), test.answers);
        // Otherwise the time saved by an earlier case would still be there when the next one is
        // checked.
        Save::Delete("nt_last_server_utc");
    }
    ASSERT_EQ(game.network.requests.size(), 3u);
    EXPECT_EQ(game.network.requests[0].method, "HEAD");
    EXPECT_EQ(game.network.requests[0].timeoutSeconds, 3);
}

TEST_F(StartupTest, TakesTheServersTimeInAnyFormThatReads) {
    const DateTime anchor =
        DateTime::From({.year = 1994, .month = 11, .day = 15, .hour = 8, .minute = 12, .second = 31});
    // The device is two days off, so a clock that fell back to it can't be mistaken for one that
    // read the header.
    game.clock.SetDeviceOffset(TimeSpan::FromDays(2));
    for (auto [header, trusted] : {std::pair{"Tue, 15 Nov 1994 08:12:31 GMT", true},
                                   {"1994-11-15T08:12:31", true},
                                   {"1994-11-15T09:42:31+01:30", true},
                                   {"Tue, 15 Nov 1994 08:12:31 PST", false},
                                   {"", false}}) {
        game.network.dateHeader = header;
        game.Launch();
        game.clock.Advance(TimeSpan::FromSeconds(90));
        // A header that can't be read, such as one with PST or an empty one, leaves the device's
        // time. The offset form counts as trusted: 09:42:31 less 1:30 is 08:12:31.
        const DateTime expected = trusted ? anchor.AddSeconds(90) : DateTime::UtcNow();
        EXPECT_NEAR((NetworkTime::Instance()->DateTimeNow() - expected).TotalSeconds(), 0, 1) << header;
    }
}

TEST_F(StartupTest, NamesThePlayerOnceAndResetsOfferPacingEveryTime) {
    game.Launch();
    const std::string name = Save::GetString("PlayerName");
    EXPECT_THAT(name, testing::MatchesRegex("Player_[1-9][0-9]{4}"));

    game.Set("NoRvPopUpCanDisplay", 1);
    game.clock.Advance(TimeSpan::FromHours(5));
    game.LaunchToSplash();
    game.StepFrames(3);
    EXPECT_EQ(Save::GetString("PlayerName"), name);
    // The default of -1 tells a key that is missing from one that was reset to 0.
    EXPECT_EQ(Save::GetInt("NoRvPopUpCanDisplay", -1), 0);
    // The time is set about a second into the past, so the offer is already due.
    EXPECT_NEAR((DateTime::LocalNow() - *Save::GetDate("NextPopUpShownTime")).TotalSeconds(), 1, 0.1);
}

TEST_F(StartupTest, MigratesAnOldUpgradeCountOnce) {
    game.Set("PlaneUpgradeCount", 7);
    game.Launch();
    EXPECT_EQ(Save::GetInt("PlaneUpgrade_damage"), 7);
    // The old count has been taken over by now; a later change to it must not overwrite the
    // upgrade.
    game.Set("PlaneUpgradeCount", 12);
    game.Restart();
    EXPECT_EQ(Save::GetInt("PlaneUpgrade_damage"), 7);
}

TEST_F(StartupTest, NeverMigratesANewPlayer) {
    game.Launch();
    // The first launch found no old count, so one that turns up later must not replace the 3
    // below.
    game.Set("PlaneUpgradeCount", 9);
    game.Set("PlaneUpgrade_damage", 3);
    game.Restart();
    EXPECT_EQ(Save::GetInt("PlaneUpgrade_damage"), 3);
}

// A key that marks a first start can be lost on its own: the start that follows must not reset what it set up.
TEST_F(StartupTest, ALostMarkOfAFirstStartResetsNothing) {
    const struct {
        const char* lost;
        std::map<std::string, Save::Value> kept;
    } cases[] = {
        {"VersionUpdate", {{"PlaneUpgradeCount", 63}, {"PlaneUpgrade_damage", 25}}},
        {"LocalSdk_FirstLaunch", {{"LocalSdk_UserId", std::string("08de1646330835e6")}}},
        {"DailyRewardFirstOpen", {{"Day", 3}, {"NextRewardTime", std::string("5250720878204744792")}}},
        {"PlaneUpgradeCount", {{"DamageExpCount", 19}, {"DamagePlaneIndex", 1}, {"IncomeExpCount", 4}}},
    };
    for (const auto& [lost, kept] : cases) {
        SCOPED_TRACE(lost);
        Save::DeleteAll();
        game.MarkTutorialsDone();
        game.Set("LevelIndex", 30);
        game.Launch();
        game.Quit();
        // If the launch had not written the key, deleting it would test nothing.
        ASSERT_TRUE(Save::Has(lost));
        Save::Delete(lost);
        for (const auto& entry : kept)
            std::visit([&](const auto& typed) { game.Set(entry.first, typed); }, entry.second);
        game.Launch();
        // Compares the stored entries themselves, so a value that came back with another type
        // would fail as well.
        for (const auto& [key, value] : kept) EXPECT_EQ(Save::Entries(key).at(key), value) << key;
    }
}

TEST_F(StartupTest, TheTrustedClockIgnoresTheDevice) {
    game.clock.SetDeviceOffset(TimeSpan::FromHours(3));
    game.Launch();
    // The device jumps while the game is running; the trusted clock must keep to the server's time
    // plus the time elapsed.
    game.clock.SetDeviceOffset(TimeSpan::FromDays(1));
    game.clock.Advance(TimeSpan::FromSeconds(90));
    EXPECT_NEAR(SecondsOffTrueTime(game), 0, 1);

    game.Set("IgnoreNetworkTime", 1);
    // With the setting on, the clock follows the device, which is one day, or 86400 seconds,
    // ahead.
    EXPECT_NEAR(SecondsOffTrueTime(game), 86400, 1);
}

TEST_F(StartupTest, OfflineTheClockTakesTheDeviceTimeOnce) {
    game.network.timeServerAnswers = false;
    game.clock.SetDeviceOffset(TimeSpan::FromHours(1));
    game.Launch();
    game.clock.SetDeviceOffset(TimeSpan::FromDays(2));
    // The offset at launch, one hour, stays in force; the later jump to two days is ignored.
    EXPECT_NEAR(SecondsOffTrueTime(game), 3600, 1);
    EXPECT_FALSE(Save::Has("nt_last_server_utc"));
}

TEST_F(StartupTest, RemoteRecordsKeepTheirDefaultsForWhatIsMissingOrMistyped) {
    game.LaunchToSplash();
    EXPECT_FALSE(Pellory::GetItemOrDefault<SpaceVaultEnabled>().isEnabled);

    game.SetRemote("EaseLevelOnUpgrade", Json::Object({{"isEnabled", true}, {"type", "one"}}));
    EXPECT_TRUE(Pellory::GetItemOrDefault<EaseLevelOnUpgrade>().isEnabled);
    // The text "one" doesn't fit a number, so this field keeps its default of -1, while isEnabled
    // from the same record is still read.
    EXPECT_EQ(Pellory::GetItemOrDefault<EaseLevelOnUpgrade>().type, -1);

    game.SetRemote(Configuration::Shipped().remote);
    EXPECT_TRUE(Pellory::GetItemOrDefault<SpaceVaultEnabled>().isEnabled);
    EXPECT_FALSE(Pellory::GetItemOrDefault<AdFrequencyConfiguration>().AllowsInterstitials());
}

}  // namespace
