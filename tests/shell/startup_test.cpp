#include <gmock/gmock.h>

#include "core/startup/network_time.h"
#include "core/startup/remote_records.h"
#include "engine/scene/scenes.h"
#include "services/configuration.h"
#include "support/game_test.h"

namespace {

using StartupTest = GameTest;

double SecondsOffTrueTime(const Driver& game) {
    return (NetworkTime::Instance()->DateTimeNow() - game.clock.TrueUtc()).TotalSeconds();
}

TEST_F(StartupTest, ReachesTheMenuQuicklyOnlineAndOffline) {
    for (bool online : {true, false}) {
        game.network.timeServerAnswers = online;
        game.LaunchToSplash();
        game.StepUntil([] { return Scenes::ActiveName() == "Main"; }, 1.5f);
    }
    ASSERT_EQ(game.network.requests.size(), 2u);
    EXPECT_EQ(game.network.requests[0].method, "HEAD");
    EXPECT_EQ(game.network.requests[0].timeoutSeconds, 3);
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
    EXPECT_EQ(Save::GetInt("NoRvPopUpCanDisplay", -1), 0);
    EXPECT_NEAR((DateTime::LocalNow() - *Save::GetDate("NextPopUpShownTime")).TotalSeconds(), 1, 0.1);
}

TEST_F(StartupTest, MigratesAnOldUpgradeCountOnce) {
    game.Set("PlaneUpgradeCount", 7);
    game.Launch();
    EXPECT_EQ(Save::GetInt("PlaneUpgrade_damage"), 7);
    game.Set("PlaneUpgradeCount", 12);
    game.Restart();
    EXPECT_EQ(Save::GetInt("PlaneUpgrade_damage"), 7);
}

TEST_F(StartupTest, NeverMigratesANewPlayer) {
    game.Launch();
    game.Set("PlaneUpgradeCount", 9);
    game.Set("PlaneUpgrade_damage", 3);
    game.Restart();
    EXPECT_EQ(Save::GetInt("PlaneUpgrade_damage"), 3);
}

TEST_F(StartupTest, TheTrustedClockIgnoresTheDevice) {
    game.clock.SetDeviceOffset(TimeSpan::FromHours(3));
    game.Launch();
    game.clock.SetDeviceOffset(TimeSpan::FromDays(1));
    game.clock.Advance(TimeSpan::FromSeconds(90));
    EXPECT_NEAR(SecondsOffTrueTime(game), 0, 1);

    game.Set("IgnoreNetworkTime", 1);
    EXPECT_NEAR(SecondsOffTrueTime(game), 86400, 1);
}

TEST_F(StartupTest, OfflineTheClockTakesTheDeviceTimeOnce) {
    game.network.timeServerAnswers = false;
    game.clock.SetDeviceOffset(TimeSpan::FromHours(1));
    game.Launch();
    game.clock.SetDeviceOffset(TimeSpan::FromDays(2));
    EXPECT_NEAR(SecondsOffTrueTime(game), 3600, 1);
    EXPECT_FALSE(Save::Has("nt_last_server_utc"));
}

TEST_F(StartupTest, RemoteRecordsKeepTheirDefaultsForWhatIsMissingOrMistyped) {
    game.LaunchToSplash();
    EXPECT_FALSE(Pellory::GetItemOrDefault<SpaceVaultEnabled>().isEnabled);

    game.SetRemote("EaseLevelOnUpgrade", Json::Object({{"isEnabled", true}, {"type", "one"}}));
    EXPECT_TRUE(Pellory::GetItemOrDefault<EaseLevelOnUpgrade>().isEnabled);
    EXPECT_EQ(Pellory::GetItemOrDefault<EaseLevelOnUpgrade>().type, -1);

    game.SetRemote(Configuration::Shipped().remote);
    EXPECT_TRUE(Pellory::GetItemOrDefault<SpaceVaultEnabled>().isEnabled);
    EXPECT_FALSE(Pellory::GetItemOrDefault<AdFrequencyConfiguration>().AllowsInterstitials());
}

}  // namespace
