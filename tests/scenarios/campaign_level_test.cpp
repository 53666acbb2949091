/*
 * Plays campaign levels from the menu through the run to the results, and checks what is paid,
 * what is saved and which level comes next. PlayAndWin and PlayUntilShotDown force the outcome by
 * changing the plane's damage, so the tests do not hang on skill. Level indices count from zero
 * while the play button counts from one: index 3 reads "Level 4".
 */
#include "liveops/league/leaderboard_manager.h"
#include "plane/health/plane_collider_controller.h"
#include "support/campaign_run_test.h"

namespace {

class CampaignLevel : public CampaignRunTest {
protected:
    // Holds a touch until the run ends or time stops for a skill offer, takes a skill and goes on.
    // The limit of 30 offers keeps a run that never ends from looping for ever.
    void PlayAndWin() {
        PressPlay();
        Stats().BaseValue(StatType::DAMAGE) = 1e6f;
        Stats().Get<PlaneColliderController>()->DisableContacts();
        for (int offer = 0; offer < 30 && Status() == GameStatus::GAME; ++offer) {
            game.Touch({0.5f, 0.2f});
            game.StepUntil([&] { return Status() != GameStatus::GAME || Time::Scale() == 0; }, 300);
            game.Release();
            // Still in the run means that the wait ended on a stopped clock, so cards are on
            // offer.
            if (Status() == GameStatus::GAME) TakeSkill();
        }
        game.Step(2);
    }

    // The last step lets time run again; with the scale still at 0 the caller's next wait would
    // end at once.
    void TakeSkill() {
        game.Step(1);
        game.TapWhenReady("Cards/Card0");
        game.TapWhenReady("SkillPanel/Take");
        game.Step(1);
    }

    // A harmless plane that never dodges.
    void PlayUntilShotDown() {
        Stats().BaseValue(StatType::DAMAGE) = 0.001f;
        game.TapAt({0.5f, 0.2f});
        game.StepUntil([&] { return Health().currentHealth <= 0; }, 300);
        game.Step(2);
    }
};

TEST_F(CampaignLevel, AWinPaysItsRewardsAndLeadsToTheNextLevelAlsoAfterARestart) {
    OpenMenuAt(1);
    PlayAndWin();
    EXPECT_TRUE(game.Shows("VICTORY"));
    EXPECT_EQ(game.TextAt("Slots/Trophies/Amount"), "+8");
    const float coinsShown = std::stof(game.TextAt("Coins/Amount"));
    const float gemsShown = std::stof(game.TextAt("Slots/Gems/Amount"));
    const int cardsShown = std::stoi(game.TextAt("Slots/Cards/Amount"));
    game.Step(3);  // the last pickups land
    // The shown rewards are not in the wallet yet, so the expected balance is the wallet plus the
    // amounts on the slots. It has to be worked out before the results are left.
    const float coins = Coins().Amount() + coinsShown;
    const float gems = Gems().Amount() + gemsShown;

    LeaveResults();
    game.Kill();
    game.Launch();
    game.StepFrames(2);
    EXPECT_EQ(game.TextAt("PlayButton/Face/Level"), "Level 3");
    EXPECT_EQ(Coins().Amount(), coins);
    EXPECT_EQ(Gems().Amount(), gems);
    EXPECT_EQ(Save::GetInt("Module_0_cardCount"), cardsShown);
    EXPECT_EQ(Save::GetInt("Level_1_stage_1_rewards_gained"), 1);

    PressPlay();
    EXPECT_EQ(Status(), GameStatus::GAME);
}

// A win that opens a module for the next level announces it before the league counts the run's trophies.
TEST_F(CampaignLevel, TheNewFeatureIsAnnouncedBeforeTheLeagueTakesTheTrophies) {
    OpenMenuAt(1);
    PlayAndWin();
    ASSERT_EQ(game.TextAt("Slots/Trophies/Amount"), "+8");
    const Ref<SceneObject> league = LeaderboardManager::Instance()->panel;
    ASSERT_TRUE(league);

    game.TapWhenReady("Claim");
    // Waits for whichever comes first, so a league that opens too early fails the next check
    // instead of going unnoticed.
    game.StepUntil([&] { return game.CanTap("NewFeaturePanel/Claim") || league->ActiveInHierarchy(); });
    EXPECT_FALSE(league->ActiveInHierarchy());
    ASSERT_TRUE(game.CanTap("NewFeaturePanel/Claim"));

    game.Tap("NewFeaturePanel/Claim");
    // Reaching the menu also ends the wait, so a skipped league panel shows up as a failed
    // expectation.
    game.StepUntil([&] { return league->ActiveInHierarchy() || Status() == GameStatus::MENU; });
    EXPECT_TRUE(league->ActiveInHierarchy());
}

TEST_F(CampaignLevel, ALossPaysALittleAndLeavesTheLevelToBeTriedAgain) {
    OpenMenuAt(3);
    PressPlay();
    PlayUntilShotDown();
    game.TapWhenReady("Decline");
    game.Step(2);
    EXPECT_TRUE(game.Shows("DEFEAT"));

    const float coins = Coins().Amount();
    LeaveResults();
    EXPECT_GE(Coins().Amount(), coins + 10);
    EXPECT_EQ(game.TextAt("PlayButton/Face/Level"), "Level 4");
}

TEST_F(CampaignLevel, ARunHasOneRevive) {
    OpenMenuAt(3);
    PressPlay();
    PlayUntilShotDown();
    game.Tap("WatchAd");
    // Time stands still during the revive offer; scale 1 means the run has resumed.
    game.StepUntil([] { return Time::Scale() == 1; });
    EXPECT_EQ(Status(), GameStatus::GAME);
    EXPECT_EQ(Health().currentHealth, 1);

    PlayUntilShotDown();
    // No "Decline" is tapped here: the second loss goes straight to the defeat screen.
    EXPECT_TRUE(game.Shows("DEFEAT"));
}

}  // namespace
