/*
 * Simulates 35 daily returns and checks that the daily and weekly tasks, the free rewards, the
 * chest and the league each renew when due. ComeBack closes the game, moves the clock and launches
 * again, so the windows must roll from saved state. The tests compare values read before and after
 * each return. A final part shifts the device clock alone, to tell the windows that follow it from
 * those on the trusted clock.
 */
#include "core/economy/item.h"
#include "engine/storage/save.h"
#include "liveops/daily/daily_chest.h"
#include "liveops/daily/daily_free_reward_system.h"
#include "liveops/league/leaderboard_manager.h"
#include "liveops/tasks/current_tasks.h"
#include "shell/menu_test.h"

namespace {

// A player who comes back every day for five weeks, with the game closed in between.
class FiveWeeksTest : public MenuTest {
protected:
    // 24 hours and 3 minutes, so each return falls just past a full day. Seven of them make 168.35
    // hours, just past a week, while six make 144.3.
    static constexpr double kDayAndALittle = 24.05;

    // The clock moves while the game is closed. Pop-ups are then cleared in the order they cover
    // each other, as one left open would block the taps that follow.
    void ComeBack(double hours, bool weekEnds = false) {
        game.Kill();
        game.clock.Advance(TimeSpan::FromHours(hours));
        game.Launch();
        game.Step(1.5f);
        CloseMenuOffers();
        // The calendar opens over the league's week end.
        if (game.TryStepUntil([&] { return game.CanTap("ClaimDay"); }, 1)) {
            game.Tap("ClaimDay");
            game.Step(1);
        }
        if (weekEnds) ClaimTheWeek();
    }

    // The week's result, the promotion if there is one, and the panel, all by taps.
    void ClaimTheWeek() {
        for (const char* claim : {"LeagueWinPopUp/Window/Body/Claim", "LeagueResultPopUp/Window/Body/Claim",
                                  "LeaguePromotionPopUp/Window/Body/Claim"}) {
            // A pop-up that does not appear within the wait is skipped, since not every week
            // brings a promotion.
            if (!game.TryStepUntil([&] { return game.CanTap(claim); }, 3)) continue;
            game.Tap(claim);
            game.Step(1);
        }
        game.TapWhenReady("LeaguePanel/Window/Close");
        game.Step(1);
    }

    // Ends on the Fight tab, so it can be called again from the same place. The chest is searched
    // for among inactive objects too.
    DateTime ChestEnd() {
        game.Tap("DailyButton");
        game.Step(0.5f);
        const DateTime end = Scenes::Find<DailyChest>(Include::Inactive)->OfferEndTime();
        game.Tap("Buttons/Fight");
        return end;
    }

    static DateTime DailyDraw() { return CurrentTasks::Load(CurrentTasks::kDailyKey)->DateTimeValue; }
    static DateTime WeeklyDraw() { return CurrentTasks::Load(CurrentTasks::kWeeklyKey)->DateTimeValue; }
    static std::string FreeRowEnd() { return Save::GetString(DailyFreeRewardSystem::key); }
};

TEST_F(FiveWeeksTest, EveryWindowRollsOnItsOwnClockAndTheLeagueMovesThePlayerUpAndDown) {
    OpenMenu(8);
    game.Set("NextRewardTime", game.clock.TrueUtc().AddMinutes(4));  // as after a first launch
    // 0.1 hours are 6 minutes, enough to pass the reward time set 4 minutes ahead.
    ComeBack(0.1);
    struct Week {
        float trophies;
        int league;  // after the week
    };
    // 5000 trophies move the player up a league and 0 move the player down, so the league swings
    // between 1 and 2.
    const Week kWeeks[] = {{5000, 1}, {5000, 2}, {0, 1}, {5000, 2}, {0, 1}};
    int loginDays = Save::GetInt("Day");
    for (const Week& week : kWeeks) {
        const DateTime weeklyDraw = WeeklyDraw();
        for (int day = 1; day <= 7; ++day) {
            const DateTime dailyDraw = DailyDraw();
            const std::string freeRowEnd = FreeRowEnd();
            const DateTime chestEnd = ChestEnd();
            // Set just before the return that ends the week, so that this is the amount the league
            // is settled with.
            if (day == 7) game.Set("LeaderBoardTrophy_Amount", week.trophies);
            ComeBack(kDayAndALittle, day == 7);
            EXPECT_GT(DailyDraw(), dailyDraw);
            EXPECT_NE(FreeRowEnd(), freeRowEnd);
            EXPECT_GT(ChestEnd(), chestEnd);
            // The expected count grows by one with each return and carries on across the weeks.
            EXPECT_EQ(Save::GetInt("Day"), ++loginDays);
            if (day < 7) {
                EXPECT_EQ(WeeklyDraw(), weeklyDraw);
            }
        }
        EXPECT_GT(WeeklyDraw(), weeklyDraw);
        EXPECT_EQ(Save::GetInt("PlayerLeague"), week.league);
        EXPECT_FALSE(LeaderboardManager::Instance()->CheckLeagueDone());
        // The settled week's trophies are gone, so the next week starts from zero.
        EXPECT_EQ(Item(ItemType::LeaderBoardTrophy).Amount(), 0);
    }

    // A device clock set two days on moves the device's windows, and leaves those of the trusted clock alone.
    const DateTime dailyDraw = DailyDraw();
    const std::string freeRowEnd = FreeRowEnd();
    const DateTime chestEnd = ChestEnd();
    const float leagueLeft = LeaderboardManager::Instance()->RemaningTime(game.clock.TrueUtc());
    game.clock.SetDeviceOffset(TimeSpan::FromDays(2));
    // No true time passes here, so whatever rolls does so because of the device clock's two days.
    ComeBack(0);
    EXPECT_GT(DailyDraw(), dailyDraw);
    EXPECT_GT(ChestEnd(), chestEnd);
    EXPECT_EQ(FreeRowEnd(), freeRowEnd);
    // The tolerance allows for the time spent launching and stepping through the menus.
    EXPECT_NEAR(LeaderboardManager::Instance()->RemaningTime(game.clock.TrueUtc()), leagueLeft, 5);
}

}  // namespace
