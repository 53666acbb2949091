#include "core/economy/item.h"
#include "engine/storage/save.h"
#include "liveops/league/leaderboard_manager.h"
#include "liveops/league/league_screens.h"
#include "shell/menu_test.h"

namespace {

class LeagueScreenTest : public MenuTest {
protected:
    static LeaderboardManager& Board() { return *LeaderboardManager::Instance(); }

    // A week that ended a day ago, with `rank` rivals above the player's 10 trophies.
    void EndWeekAt(int rank, int league) {
        game.Set("LeaderBoardStartDateLeaderboardManager", game.clock.TrueUtc().AddDays(-8));
        std::vector<LeaderBoardPlayerData> rows{LeaderBoardPlayerData::RealPlayer()};
        for (int rival = 0; rival < LeaderboardManager::playercount - 1; ++rival) {
            LeaderBoardPlayerData& row = rows.emplace_back();
            row.name = "Rival";
            row.countryCode = "DE";
            row.role = LeaderBoardPlayerRole::Passive;
            row.score = rival < rank ? 40 : 5;
        }
        game.Set("LeaderBoardPlayerDatas", SerializableLeaderBoardPlayerData{rows}.ToJson());
        game.Set("LeaderBoardTrophy_Amount", 10.0f);
        game.Set("PlayerLeague", league);
    }

    static float Gems() { return Item(ItemType::Gem).Amount(); }
};

TEST_F(LeagueScreenTest, APromotionSurvivesAQuitAndIsPaidOnce) {
    EndWeekAt(0, 1);
    OpenMenu();
    game.TapWhenReady("LeagueWinPopUp/Window/Body/Claim");
    game.Kill();  // with the rank reward's gems still in flight
    game.Launch();
    game.Step(3);
    EXPECT_EQ(Gems(), 750);
    EXPECT_EQ(Save::GetInt("PlayerLeague"), 1);

    // The promotion comes back, and pays at the tap.
    game.TapWhenReady("LeaguePromotionPopUp/Window/Body/Claim");
    game.Step(0.1f);
    EXPECT_EQ(Save::GetInt("PlayerLeague"), 2);
    game.Kill();
    game.Launch();
    game.Step(3);
    EXPECT_EQ(Gems(), 750 + 300);
    EXPECT_EQ(Save::GetInt("PlayerLeague"), 2);
    EXPECT_FALSE(Board().IsResultUnclaimed());
    EXPECT_FALSE(Board().IsPromotionUnclaimed());
    EXPECT_FALSE(Board().CheckLeagueDone());
}

TEST_F(LeagueScreenTest, TheBottomSixGoDownAtTheClaim) {
    EndWeekAt(15, 3);
    OpenMenu();
    game.TapWhenReady("LeagueResultPopUp/Window/Body/Claim");
    game.Step(0.5f);
    EXPECT_EQ(Save::GetInt("PlayerLeague"), 2);
    EXPECT_FALSE(game.Shows("Promoted!"));
    game.Tap("LeaguePanel/Window/Close");
    game.Step(1);
    EXPECT_FALSE(Board().CheckLeagueDone());
    EXPECT_EQ(Item(ItemType::LeaderBoardTrophy).Amount(), 0);
}

TEST_F(LeagueScreenTest, ThePinnedRowFollowsThePlayerIntoANewWeek) {
    game.Set("LeaderBoardTrophy_Amount", 900.0f);
    OpenMenu();
    game.Tap("LeagueButton");
    game.Step(1.5f);
    const auto pinned = Scenes::Find<LeaderboardRealPlayerShowAlways>();
    ASSERT_TRUE(pinned->realPlayerTransform);
    EXPECT_EQ(pinned->leaderboardPlayerInfo->leaderboardPlayerInfo.score, 900);
    EXPECT_TRUE(pinned->IsClosed());
    for (int drag = 0; drag < 2; ++drag) game.Drag({0.5f, 0.3f}, {0.5f, 0.75f}, 0.3f);
    game.Step(1);
    EXPECT_FALSE(pinned->IsClosed());

    game.Quit();
    EndWeekAt(19, 0);
    game.Launch();
    game.TapWhenReady("LeagueResultPopUp/Window/Body/Claim");
    game.Step(1);
    game.Tap("LeaguePanel/Window/Close");  // which starts the new week
    game.Step(1);
    game.Tap("LeagueButton");
    game.Step(1.5f);
    const auto anew = Scenes::Find<LeaderboardRealPlayerShowAlways>();
    EXPECT_EQ(anew->leaderboardPlayerInfo->leaderboardPlayerInfo.score, 0);
    EXPECT_TRUE(anew->realPlayerTransform->leaderboardPlayerInfo.IsRealPlayer());
}

TEST_F(LeagueScreenTest, OrdinalsTakeTheirSuffix) {
    const std::pair<int, const char*> kCases[] = {{0, "1<size=80%>ST</size>"},   {1, "2<size=80%>ND</size>"},
                                                  {2, "3<size=80%>RD</size>"},   {3, "4<size=80%>TH</size>"},
                                                  {10, "11<size=80%>TH</size>"}, {11, "12<size=80%>TH</size>"},
                                                  {12, "13<size=80%>TH</size>"}, {20, "21<size=80%>ST</size>"},
                                                  {22, "23<size=80%>RD</size>"}, {110, "111<size=80%>TH</size>"}};
    for (const auto& [order, text] : kCases) EXPECT_EQ(LeaderboardPopUp::GetOrdinalString(order), text) << order;
}

}  // namespace
