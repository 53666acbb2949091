/*
 * Checks what a finished level pays: first the earnings formula on its own, then gems, coins and
 * cards through the results screen. The fixture ends a run at once through the game manager, so no
 * level is played out. Gems already given for a level are kept in the save and carry over from one
 * run to the next within a test.
 */
#include "monetization/results/level_earnings.h"
#include "progression/cards/card_information_frame.h"
#include "progression/rewards/level_reward_loader_manager.h"
#include "support/campaign_run_test.h"

namespace {

TEST(LevelEarnings, FollowProgressAndIncomeDownToAFloor) {
    // In the first row 150 less 20 leaves 130. In the second 175 times 0.4 is 70, which the 200
    // would push below zero, so the floor of 10 is paid; in the third the floor is 100.
    const struct {
        LevelEarnings run;
        float coins;
        int trophies;
    } cases[] = {
        {{true, 0, 1, 150, 20}, 130, 8},
        {{false, 2, 0.4f, 175, 200}, 10, 0},
        {{false, 9, 0.5f, 1000, 900}, 100, 0},
        {{false, 9, 0.75f, 1000, 0, 25}, 900, 1},
        {{true, 9, 1, 1000, 0, 500, 1.5f}, 3000, 8},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(each.run.Coins(), each.coins);
        EXPECT_EQ(each.run.Trophies(), each.trophies);
    }
}

class ResultsTest : public CampaignRunTest {
protected:
    // Starts from the menu, so LeaveResults has to come between two calls.
    void EndRun(bool won) {
        PressPlay();
        won ? GameManager::Instance()->Success() : GameManager::Instance()->Fail(0);
        game.StepUntil([&] { return game.CanTap("DoubleIncome"); });
    }
};

TEST_F(ResultsTest, LossesDripHalfOfTheGemsAndTheWinPaysTheRest) {
    OpenMenuAt(0);  // 10 gems at its end
    // Each loss pays one gem until half of the 10 is reached; the sixth adds nothing.
    for (float expected : {1, 2, 3, 4, 5, 5}) {
        EndRun(false);
        LeaveResults();
        EXPECT_EQ(Gems().Amount(), expected);
    }
    EndRun(true);
    LeaveResults();
    EXPECT_EQ(Gems().Amount(), 10);
    EXPECT_EQ(Save::GetInt("CurrentGivenGemCount"), 0);
}

TEST_F(ResultsTest, AWinNeverTakesGemsAway) {
    // More than the level holds: 10 less 500 would be -490, and the win must pay 0 instead.
    game.Set("CurrentGivenGemCount", 500);
    OpenMenuAt(0);
    EndRun(true);
    LeaveResults();
    EXPECT_EQ(Gems().Amount(), 0);
}

TEST_F(ResultsTest, DoublingBeforeTheClaimButtonAppearsPaysOnce) {
    OpenMenuAt(0);
    const float coins = Coins().Amount();
    EndRun(true);
    game.Tap("DoubleIncome");
    // Stops at whichever comes first, so a claim button that appears after the doubling is caught
    // by the status check and does not run into a timeout.
    game.StepUntil([&] { return game.CanTap("Claim") || Status() == GameStatus::MENU; });
    EXPECT_EQ(Status(), GameStatus::MENU);
    EXPECT_EQ(Coins().Amount(), coins + 20);
    EXPECT_EQ(Save::GetInt("EarnedCoin"), 20);
    EXPECT_EQ(Save::GetInt("LevelIndex"), 1);
}

TEST_F(ResultsTest, AHugeRewardIsReportedAsTheLargestNumber) {
    OpenMenuAt(5);
    // Far beyond what an int can hold, so the stored amount has to stop at the largest int,
    // 2147483647.
    EconomyManager::Instance()->baseLevelCoin = 1e12f;
    EndRun(false);
    LeaveResults();
    EXPECT_EQ(Save::GetInt("EarnedCoin"), 2147483647);
}

TEST_F(ResultsTest, ALossListsOnlyTheCardsOfTheBeatenBosses) {
    OpenMenuAt(1);  // 2 cards at its end, and 1 for each boss
    // Counts one boss as beaten without a fight. On a loss only its card is due, so the tile shows
    // +1 and leaves out the level's own 2.
    LevelRewardLoaderManager::Instance()->ProgressStage(1, 0);
    EndRun(false);
    game.Step(1);
    game.Tap("ShowCards");
    game.Step(1);
    EXPECT_EQ(game.TextAt("CardTile/Amount"), "+1");
    game.Tap("OK");
    LeaveResults();
    EXPECT_EQ(Save::GetInt("Module_0_cardCount"), 1);
}

}  // namespace
