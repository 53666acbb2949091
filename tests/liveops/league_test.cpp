/*
 * Tests the league's rules on the running game, mostly without its screens: how rivals gain, when
 * a week ends, where the final rank leads and what it pays. Weeks are played by quitting, moving
 * the clock and opening the menu again, since the board catches up when the game starts. The rules
 * for rivals and names draw at random, so those tests repeat the draw many times and check the
 * range, the share or the absence of repeats.
 */
#include <gmock/gmock.h>

#include "core/economy/item.h"
#include "core/localization/localization.h"
#include "liveops/league/leaderboard_helper.h"
#include "liveops/league/leaderboard_manager.h"
#include "liveops/league/league_rewards.h"
#include "liveops/league/league_rivals.h"
#include "shell/menu_test.h"

namespace {

using enum LeaderBoardPlayerRole;
using testing::ElementsAre;

class LeagueTest : public MenuTest {
protected:
    static LeaderboardManager& Board() { return *LeaderboardManager::Instance(); }
    static float Trophies() { return Item(ItemType::LeaderBoardTrophy).Amount(); }

    // Quits in good order, unlike a kill, and lets the hours pass while the game is off. With 0
    // hours it is a plain restart that loads what was stored.
    void ComeBackAfter(double hours) {
        game.Quit();
        game.clock.Advance(TimeSpan::FromHours(hours));
        OpenMenu();
    }

    // The player has 10 trophies, and `rank` rivals have more.
    void FinishWeekAt(int rank) {
        // A week has 168 hours; one more ends it.
        ComeBackAfter(169);
        auto rows = Board().players;
        int ahead = 0;
        // The counter moves only for rivals, so the player's own row does not use up one of the
        // `rank` places.
        for (auto& row : rows) row.score = row.IsRealPlayer() ? 10 : ahead++ < rank ? 20 : 0;
        game.Set("LeaderBoardPlayerDatas", SerializableLeaderBoardPlayerData{rows}.ToJson());
        Item(ItemType::LeaderBoardTrophy).SetAmount(10);
        ComeBackAfter(0);
        ASSERT_EQ(Board().PlayerRank(), rank);
    }
};

TEST_F(LeagueTest, RivalsCatchUpOnEveryMissedMarkOnceAndOnTheTrustedClock) {
    OpenMenu();
    ComeBackAfter(50);
    const int best = Board().players.front().score;
    // Only the device's clock jumps ahead, by 30 days: the week must not end and the leader must
    // not gain.
    game.clock.SetDeviceOffset(TimeSpan::FromDays(30));
    ComeBackAfter(0);
    EXPECT_FALSE(Board().CheckLeagueDone());
    EXPECT_EQ(Board().players.front().score, best);

    // 50 and 116 hours make 166, still inside the week of 168.
    ComeBackAfter(116);
    ASSERT_EQ(Count(Board().players), 20);
    EXPECT_TRUE(std::ranges::is_sorted(Board().players, std::greater(), &LeaderBoardPlayerData::score));
    for (const auto& rival : Board().players) {
        // Each rival has 21 gains by now, although the game was started only twice since the week
        // began. So missed marks are made up, and none is applied twice.
        EXPECT_EQ(Count(rival.gainList), rival.IsRealPlayer() ? 0 : 21);
        // A weekly target of 0 means that the rival has none to reach.
        EXPECT_TRUE(rival.weeklyTarget == 0 || rival.score >= rival.weeklyTarget);
    }
}

TEST_F(LeagueTest, ARunThatBeganWithinTheWeekStillEarnsItsTrophies) {
    OpenMenu();
    ComeBackAfter(167.9);
    // 167.9 and 1 hour make 168.9, past the end, but the week passes while the game is open. It
    // counts as done only at the next start, so the run below can still add its 700 trophies.
    game.clock.Advance(TimeSpan::FromHours(1));
    EXPECT_FALSE(Board().CheckLeagueDone());

    bool continued = false;
    Board().OpenWithEOL(700, [&] { continued = true; });
    game.StepUntil([&] { return continued; });
    EXPECT_EQ(Trophies(), 700);
    EXPECT_EQ(Board().PlayerRank(), 0);

    ComeBackAfter(0);
    EXPECT_TRUE(Board().CheckLeagueDone());
    EXPECT_TRUE(Board().IsResultUnclaimed());
}

TEST_F(LeagueTest, TheFinalRankMovesThePlayerOnceEvenAcrossAQuit) {
    struct Case {
        int league, rank, nextLeague;
    };
    OpenMenu();
    // Ranks 0 to 5 go up, 6 to 13 stay and 14 to 19 go down. League 0 has nothing below it and
    // league 4 nothing above. The stored 99 is taken as the top league, 4, so a last place leads
    // to 3.
    for (const Case& c : {Case{1, 5, 2}, {1, 6, 1}, {1, 13, 1}, {2, 14, 1}, {0, 19, 0}, {4, 0, 4}, {99, 19, 3}}) {
        SCOPED_TRACE(testing::Message() << "league " << c.league << ", rank " << c.rank);
        game.Set("PlayerLeague", c.league);
        FinishWeekAt(c.rank);
        // Each claim is made twice, as a double tap would do, and must move and pay only once.
        Board().LeagueRewardClamied();
        Board().LeagueRewardClamied();

        ComeBackAfter(0);
        EXPECT_FALSE(Board().IsResultUnclaimed());
        // Depends on the rank alone: first place in the top league is owed a promotion reward too,
        // though the league stays the same.
        EXPECT_EQ(Board().IsPromotionUnclaimed(), c.rank < 6);
        Board().PromotionRewardClaimed();
        Board().PromotionRewardClaimed();
        // Starts the next week, which it can do now that both claims are settled.
        Board().ResetIfSettled();

        EXPECT_EQ(Board().CurrentLeague(), League{c.nextLeague});
        EXPECT_NE(Localization::GetTranslation(NameKeyOf(Board().CurrentLeague())), "");
        EXPECT_FALSE(Board().CheckLeagueDone());
        EXPECT_EQ(Trophies(), 0);
    }
}

TEST_F(LeagueTest, ThePodiumWinsCardsOfUnlockedFeatures) {
    using Slot = DailyFreeRewardData;
    OpenMenu(0);
    // At level 0 no feature is unlocked to give cards for, so boss cells stand in for them.
    EXPECT_THAT(LeagueRewards::CalculateRewards(0),
                ElementsAre(Slot::Of(ItemType::Gem, 750), Slot::Of(ItemType::BossCell, 10)));

    game.Quit();
    OpenMenu(100);
    // First place wins ten cards for each of four features, third place for one. Slot 0 holds the
    // gems, so the cards are in slot 1; below the podium there is nothing.
    EXPECT_THAT(LeagueRewards::CalculateRewards(0).at(1).cardAmounts, ElementsAre(10, 10, 10, 10));
    EXPECT_THAT(LeagueRewards::CalculateRewards(2).at(1).cardAmounts, ElementsAre(10));
    EXPECT_THAT(LeagueRewards::CalculateRewards(3), testing::IsEmpty());
    EXPECT_THAT(LeagueRewards::CalculateLeagueRewards(League{7}),
                ElementsAre(Slot::Of(ItemType::Gem, 450), Slot::Of(ItemType::BossCell, 13)));
}

TEST_F(LeagueTest, DamagedRowsStartANewWeek) {
    OpenMenu();
    // Three kinds of damage: text that breaks off, a board with only the player on it, and a full
    // board without the player.
    SerializableLeaderBoardPlayerData shortList{{LeaderBoardPlayerData::RealPlayer()}};
    SerializableLeaderBoardPlayerData withoutPlayer{std::vector<LeaderBoardPlayerData>(20)};
    for (const std::string& rows : {std::string("{\"leader"), shortList.ToJson(), withoutPlayer.ToJson()}) {
        game.Set("LeaderBoardPlayerDatas", rows);
        // 200 hours would normally end the week with a result to claim. A damaged board has no
        // rank to pay for, so a new week begins instead.
        ComeBackAfter(200);
        EXPECT_EQ(Count(Board().players), 20);
        EXPECT_LT(Board().PlayerRank(), 20);
        EXPECT_FALSE(Board().IsResultUnclaimed());
    }
}

TEST_F(LeagueTest, RivalsGainWithinTheirRolesRange) {
    struct Case {
        LeaderBoardPlayerRole role;
        int day, playerScore, least, most;
    };
    // Days count from zero, so 6 is the last one. A late joiner gains nothing before day 3, and a
    // churner may gain nothing from day 3 on. On the last day the pacer closes the whole gap to
    // its target, 525 - 100 = 425. The competitive rival with 100 trophies reacts to a player at
    // 70 but not at 69.
    for (const Case& c : {Case{Passive, 5, 0, 4, 10},
                          {Passive, 6, 0, 7, 20},
                          {Random_Rival, 0, 0, 2, 17},
                          {Aggressive, 0, 0, 3, 26},
                          {Late_Joiner, 2, 0, 0, 0},
                          {Late_Joiner, 3, 0, 21, 29},
                          {Churner, 2, 0, 7, 14},
                          {Churner, 3, 0, 0, 14},
                          {Endgame_Sprinter, 4, 0, 4, 7},
                          {Endgame_Sprinter, 5, 0, 12, 17},
                          {Pacer_500_550, 6, 0, 425, 425},
                          {Pacer_500_550, 0, 0, 6, 34},
                          {Competitive, 0, 69, 0, 0},
                          {Competitive, 0, 70, 8, 20},
                          {Competitive, 5, 110, 1, 5}}) {
        LeaderBoardPlayerData rival;
        rival.role = c.role;
        rival.score = 100;
        rival.weeklyTarget = 525;
        rival.competitiveHardness = 0.5f;
        rival.endGameSprinterHardness = 1;
        std::set<int> gains;
        // The set keeps each gain once and in order, so its two ends are the least and the most.
        // The test expects both limits to be drawn, not just respected, hence the many draws.
        for (int draw = 0; draw < 3000; ++draw) gains.insert(LeagueRivals::GetGain(rival, c.day, c.playerScore));
        EXPECT_EQ(std::pair(*gains.begin(), *gains.rbegin()), std::pair(c.least, c.most))
            << "role " << static_cast<int>(c.role) << ", day " << c.day;
    }
}

TEST_F(LeagueTest, RivalsFallBackBehindAStrongPlayer) {
    auto settled = [](LeaderBoardPlayerRole role, int lastScore, int playerScore, int day) {
        LeaderBoardPlayerData rival;
        rival.role = role;
        rival.lastScore = lastScore;
        rival.score = 615;
        LeagueRivals::ApplyPacerRules(rival, playerScore, day);
        return rival.score;
    };
    // The pacer at 615 drops behind the player's 610, to between 581 and 595. A random rival does
    // so on the last day, to between 546 and 595.
    EXPECT_NEAR(settled(Pacer_550_600, 0, 610, 0), 588, 7);
    EXPECT_NEAR(settled(Random_Rival, 600, 610, 6), 570.5, 24.5);
    // The score stays at 615 when the player has only 599, before the last day for a random rival,
    // or when that rival's last score of 612 was already above the player's 610.
    EXPECT_EQ(settled(Pacer_550_600, 0, 599, 6), 615);
    EXPECT_EQ(settled(Random_Rival, 600, 610, 5), 615);
    EXPECT_EQ(settled(Random_Rival, 612, 610, 6), 615);
}

TEST_F(LeagueTest, NamesFollowTheDevicesLanguageAndAllHaveAFlag) {
    OpenMenu();
    const LeaderboardHelper& helper = *LeaderboardHelper::Instance();
    for (const std::string language : {"de", "ko"}) {
        game.device.language = language;
        int asianNames = 0;
        for (int draw = 0; draw < 3000; ++draw) {
            const auto [name, code] = helper.GetNameAndCountryCode();
            const Vec2 flag = helper.GetCountrySprite(code).Size();
            // A width to height of 4 to 3 shows that the code led to a real flag picture.
            ASSERT_NEAR(flag.x / flag.y, 4.0f / 3, 0.01f) << code;
            asianNames += !name.starts_with("player_") && (code == "JP" || code == "KR" || code == "CN");
        }
        // In Korean about 65 in 100 names are East Asian, 1950 of 3000. The spread of such a count
        // is about 26, so a margin of 150 is wide enough for chance. In German there must be none
        // at all.
        EXPECT_NEAR(asianNames, language == "ko" ? 1950 : 0, language == "ko" ? 150 : 0);
    }
}

// Nineteen independent draws from some three hundred names repeat one about every other week.
TEST_F(LeagueTest, NoNameStandsTwiceOnOneBoard) {
    OpenMenu();
    const LeaderboardHelper& helper = *LeaderboardHelper::Instance();
    for (int week = 0; week < 20; ++week) {
        std::vector<LeaderBoardPlayerData> board{LeaderBoardPlayerData::RealPlayer()};
        // Starts with the player's own name, so no rival may carry that either.
        std::set<std::string> names{board.front().name};
        while (Count(board) < 20) {
            LeaderBoardPlayerData& rival = board.emplace_back();
            // The helper gets the board drawn so far and avoids the names on it. The new row is
            // already there, but still without a name.
            rival.name = helper.GetNameAndCountryCode(board).name;
            EXPECT_TRUE(names.insert(rival.name).second) << rival.name;
        }
    }
}

TEST_F(LeagueTest, TheNameTableForgivesUntidyRows) {
    OpenMenu();
    LeaderboardHelper& helper = *LeaderboardHelper::Instance();
    // Two rows are usable. The header, the empty line and the row without a country are dropped,
    // spaces are trimmed, the code is put in capitals and a third column is ignored.
    helper.nickNameTextAsset = "name,country\r\n Ace , de \r\n\r\nlonely\nBo,FR,extra";
    helper.LoadUsernamesFromCSV();
    std::set<std::string> listed;
    for (int draw = 0; draw < 100; ++draw) {
        const auto [name, code] = helper.GetNameAndCountryCode();
        // Made-up names that begin with player_ turn up among the draws too and are not part of
        // the table.
        if (!name.starts_with("player_")) listed.insert(name + "/" + code);
    }
    EXPECT_THAT(listed, ElementsAre("Ace/DE", "Bo/FR"));
}

TEST(LeaderboardHelper, WritesTheTimeLeft) {
    // 90061 seconds are one day, one hour, one minute and one second. The form with seconds leaves
    // the day out, and minutes with seconds run past sixty: 3725 = 62 * 60 + 5. Time already past
    // shows as zero.
    EXPECT_EQ(LeaderboardHelper::GetTimeText(90061), "1D 1H 01M");
    EXPECT_EQ(LeaderboardHelper::GetTimeTextDayHours(90061), "1D:01H");
    EXPECT_EQ(LeaderboardHelper::GetTimeTextWithSeconds(90061), "1H 01M 01S");
    EXPECT_EQ(LeaderboardHelper::GetTimeTextMinutesAndSeconds(3725), "62:05");
    EXPECT_EQ(LeaderboardHelper::GetTimeText(-90061), "0D 0H 00M");
}

}  // namespace
