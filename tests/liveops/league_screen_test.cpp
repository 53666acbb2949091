/*
 * Walks through the league's pop-ups and panel the way a player does, starting from a saved board
 * that is written before the game launches. It checks which step stores what: the tap on a claim
 * settles it at once, the animations only show it, and closing the league panel after a finished
 * week starts the next one. Kills between the taps prove that a reward is neither lost nor paid
 * twice. Ranks and leagues count from zero.
 */
#include <set>

#include "core/economy/item.h"
#include "drive/screen.h"
#include "engine/storage/save.h"
#include "engine/ui/text.h"
#include "liveops/league/leaderboard_manager.h"
#include "liveops/league/league_screens.h"
#include "progression/tutorials/loadout_tutorials.h"
#include "shell/menu_test.h"

namespace {

class LeagueScreenTest : public MenuTest {
protected:
    static LeaderboardManager& Board() { return *LeaderboardManager::Instance(); }

    // A week that ended a day ago, with `rank` rivals above the player's 10 trophies.
    void EndWeekAt(int rank, int league) {
        // A week lasts seven days, so a start eight days back leaves it finished but not yet
        // settled.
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
    // Claiming the rank reward does not move the player. The league changes only with the claim of
    // the promotion.
    EXPECT_EQ(Save::GetInt("PlayerLeague"), 1);

    // The promotion comes back, and pays at the tap.
    game.TapWhenReady("LeaguePromotionPopUp/Window/Body/Claim");
    game.Step(0.1f);
    EXPECT_EQ(Save::GetInt("PlayerLeague"), 2);
    game.Kill();
    // One more start, to see that nothing is paid again: first place gave 750 gems and the
    // promotion 300.
    game.Launch();
    game.Step(3);
    EXPECT_EQ(Gems(), 750 + 300);
    EXPECT_EQ(Save::GetInt("PlayerLeague"), 2);
    EXPECT_FALSE(Board().IsResultUnclaimed());
    EXPECT_FALSE(Board().IsPromotionUnclaimed());
    EXPECT_FALSE(Board().CheckLeagueDone());
}

// The podium's slots stay in sight as claimed while their pickups fly, but the claim is stored at the tap.
TEST_F(LeagueScreenTest, APodiumClaimIsStoredAtTheTapAndShownBeforeThePromotion) {
    EndWeekAt(2, 0);
    OpenMenu();
    game.TapWhenReady("LeagueWinPopUp/Window/Body/Claim");
    // Checked straight after the tap, before any frame is stepped on purpose: the result is
    // settled and the promotion is owed from then on.
    EXPECT_FALSE(Board().IsResultUnclaimed());
    EXPECT_TRUE(Board().IsPromotionUnclaimed());
    // One second in, the taken slots are still on show and the promotion has to wait for them.
    game.Step(1);
    EXPECT_TRUE(Screen::IsShown("LeagueWinPopUp/Window/Body/Rewards/Slot1/Taken"));
    EXPECT_FALSE(Screen::IsShown("LeaguePromotionPopUp/Window"));
    game.TapWhenReady("LeaguePromotionPopUp/Window/Body/Claim");
    EXPECT_EQ(Save::GetInt("PlayerLeague"), 1);
    game.Step(3);
    EXPECT_FALSE(Screen::IsShown("LeaguePromotionPopUp/Window"));
    // 250 gems for third place and 250 for the promotion.
    EXPECT_EQ(Gems(), 250 + 250);
}

// A running tutorial holds the week's end, and the promotion that it owes, for a later start.
TEST_F(LeagueScreenTest, AWeeksEndWaitsForARunningTutorial) {
    EndWeekAt(0, 0);
    game.Set(ModuleTutorial::kDoneKey, 0);
    OpenMenu(2);  // where the module tutorial begins
    game.Step(3);
    EXPECT_FALSE(Screen::IsShown("LeagueWinPopUp/Window"));
    EXPECT_TRUE(Board().IsResultUnclaimed());

    // With the tutorial marked as done, the next start shows the result that was held back.
    game.Set(ModuleTutorial::kDoneKey, 1);
    game.Kill();
    game.Launch();
    game.TapWhenReady("LeagueWinPopUp/Window/Body/Claim");
    game.Kill();  // before the promotion has been shown
    // Marks the tutorial as open again, so that this time the promotion, already owed, is what has
    // to wait.
    game.Set(ModuleTutorial::kDoneKey, 0);
    game.Launch();
    game.Step(3);
    EXPECT_FALSE(Screen::IsShown("LeaguePromotionPopUp/Window"));
    EXPECT_TRUE(Board().IsPromotionUnclaimed());
}

// At the end of a level the player's row climbs to its new place, showing each rank that it passes.
TEST_F(LeagueScreenTest, TrophiesOfARunMoveThePlayersRowUpRankByRank) {
    game.Set("LeaderBoardStartDateLeaderboardManager", game.clock.TrueUtc().AddDays(-1));
    std::vector<LeaderBoardPlayerData> rows;
    for (int rival = 0; rival < LeaderboardManager::playercount - 1; ++rival) {
        LeaderBoardPlayerData& row = rows.emplace_back();
        row.name = fmt::format("Rival{}", rival);
        row.countryCode = "DE";
        row.role = LeaderBoardPlayerRole::Passive;
        // Five rivals stand above the player with 40 down to 36, and the rest have 5. Only a score
        // over 40 passes all of them.
        row.score = rival < 5 ? 40 - rival : 5;
        row.targetHours = {160};
    }
    // Index 5 is the player's place by score too, so the saved rows are already in order.
    rows.insert(rows.begin() + 5, LeaderBoardPlayerData::RealPlayer());
    game.Set("LeaderBoardPlayerDatas", SerializableLeaderBoardPlayerData{rows}.ToJson());
    game.Set("LeaderBoardTrophy_Amount", 10.0f);
    OpenMenu();
    ASSERT_EQ(Board().PlayerRank(), 5);

    int continued = 0;
    // 10 and 31 trophies make 41, one more than the leader's 40, which takes the player from sixth
    // to first.
    Board().OpenWithEOL(31, [&] { ++continued; });
    EXPECT_EQ(Item(ItemType::LeaderBoardTrophy).Amount(), 41);  // stored before the show
    const Ref<LeaderboardPlayerInfo> moving = Board().playerInfos.at(5);
    const Ref<LeaderboardPlayerInfo> top = Board().playerInfos.at(0);
    std::set<std::string> ranksShown;
    float highest = -INFINITY;
    // Reads the label in every frame, so a rank that was skipped on the way would be missing from
    // the set. The height is tracked only once the label has left 6, when the row is on the move.
    game.StepUntil([&] {
        ranksShown.insert(moving->playerOrderText->text);
        if (moving->playerOrderText->text != "6") highest = std::max(highest, moving->Object().LocalPosition().y);
        return continued > 0;
    });
    EXPECT_EQ(ranksShown, (std::set<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_NEAR(highest, top->Object().LocalPosition().y, 5);  // lifted a little, so its middle is higher
    // Rows belong to places, not to players: after the climb the top row shows the player, and the
    // row that moved shows the rival who now stands sixth.
    EXPECT_TRUE(top->leaderboardPlayerInfo.IsRealPlayer());
    EXPECT_EQ(top->playerOrderText->text, "1");
    EXPECT_FALSE(moving->leaderboardPlayerInfo.IsRealPlayer());
    game.Step(1);
    const auto below = [](const Ref<LeaderboardPlayerInfo>& row) { return row->Object().LocalPosition().y; };
    // A larger y is higher up, so the row must lie under index 4 and above index 6.
    EXPECT_LT(below(moving), below(Board().playerInfos.at(4)));  // back in its own place, showing a rival
    EXPECT_GT(below(moving), below(Board().playerInfos.at(6)));
    EXPECT_EQ(continued, 1);
}

TEST_F(LeagueScreenTest, TheBottomSixGoDownAtTheClaim) {
    // Rank 15 is sixteenth place. The last six are 14 to 19, so the player drops from league 3 to
    // 2.
    EndWeekAt(15, 3);
    OpenMenu();
    game.TapWhenReady("LeagueResultPopUp/Window/Body/Claim");
    game.Step(0.5f);
    EXPECT_EQ(Save::GetInt("PlayerLeague"), 2);
    EXPECT_FALSE(game.Shows("Promoted!"));
    // Closing the panel starts the new week, and only then are the trophies back at zero.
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
    // The pinned row is closed when the panel opens, and has to be open once the list has been
    // dragged away.
    for (int drag = 0; drag < 2; ++drag) game.Drag({0.5f, 0.3f}, {0.5f, 0.75f}, 0.3f);
    game.Step(1);
    EXPECT_FALSE(pinned->IsClosed());

    game.Quit();
    // Replaces the save between two runs: last place in the lowest league, which cannot drop any
    // further.
    EndWeekAt(19, 0);
    game.Launch();
    game.TapWhenReady("LeagueResultPopUp/Window/Body/Claim");
    game.Step(1);
    game.Tap("LeaguePanel/Window/Close");  // which starts the new week
    game.Step(1);
    game.Tap("LeagueButton");
    game.Step(1.5f);
    // Looked up again because the first reference belongs to the run that was quit. The new one
    // must follow the player's row on the new board, with its score of zero.
    const auto anew = Scenes::Find<LeaderboardRealPlayerShowAlways>();
    EXPECT_EQ(anew->leaderboardPlayerInfo->leaderboardPlayerInfo.score, 0);
    EXPECT_TRUE(anew->realPlayerTransform->leaderboardPlayerInfo.IsRealPlayer());
}

TEST_F(LeagueScreenTest, OrdinalsTakeTheirSuffix) {
    // The order counts from zero, so 0 is written as 1ST. Numbers ending in 11, 12 or 13 take TH,
    // also beyond a hundred as in 111, while 21 and 23 follow their last digit.
    const std::pair<int, const char*> kCases[] = {{0, "1<size=80%>ST</size>"},   {1, "2<size=80%>ND</size>"},
                                                  {2, "3<size=80%>RD</size>"},   {3, "4<size=80%>TH</size>"},
                                                  {10, "11<size=80%>TH</size>"}, {11, "12<size=80%>TH</size>"},
                                                  {12, "13<size=80%>TH</size>"}, {20, "21<size=80%>ST</size>"},
                                                  {22, "23<size=80%>RD</size>"}, {110, "111<size=80%>TH</size>"}};
    for (const auto& [order, text] : kCases) EXPECT_EQ(LeaderboardPopUp::GetOrdinalString(order), text) << order;
}

}  // namespace
