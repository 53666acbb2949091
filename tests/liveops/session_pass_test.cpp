#include <gmock/gmock.h>

#include "core/economy/item.h"
#include "engine/storage/save.h"
#include "engine/ui/image.h"
#include "liveops/daily/daily_free_reward_frame.h"
#include "liveops/pass/session_pass_controller.h"
#include "liveops/pass/session_pass_save_manager.h"
#include "liveops/pass/session_pass_ui_controller.h"
#include "liveops/season/season_task_manager.h"
#include "shell/menu_test.h"

namespace {

using testing::ElementsAre;

class SessionPassTest : public MenuTest {
protected:
    static SessionPassController& Pass() { return *SessionPassController::Instance(); }

    // A track of four levels, for the rules that read thresholds.
    static void UseTrack(std::vector<int> thresholds) {
        auto data = std::make_shared<SessionPassDataSO>();
        for (int xp : thresholds) data->levels.push_back({xp, {ItemType::Coin, 100}, {ItemType::Gem, 10}});
        Pass().passData = data;
    }
};

TEST(SessionPassRules, LevelsFollowCumulativeThresholdsInOrder) {
    SessionPassDataSO track;
    for (int xp : {0, 100, 250}) track.levels.push_back({xp});
    EXPECT_EQ(track.GetLevelForXP(0), 1);
    EXPECT_EQ(track.GetLevelForXP(100), 2);
    EXPECT_EQ(track.GetLevelForXP(249), 2);
    EXPECT_EQ(track.GetLevelForXP(900), 3);
    EXPECT_FLOAT_EQ(track.GetProgressForLevel(175, 2), 0.5f);
    EXPECT_FLOAT_EQ(track.GetProgressForLevel(175, 0), 1);
    EXPECT_FLOAT_EQ(track.GetProgressForLevel(175, 3), 0);

    track.levels.push_back({50});  // out of order: the count stops at the first threshold above
    EXPECT_EQ(track.GetLevelForXP(200), 2);

    EXPECT_THAT(CardShares({5, 3, 2}, 2), ElementsAre(7, 3));
    EXPECT_THAT(CardShares({5, 3, 2}, 1), ElementsAre(10));
    EXPECT_THAT(CardShares({5, 3}, 4), ElementsAre(5, 3));
}

TEST_F(SessionPassTest, XPRaisesOneChangeAndEveryLevelCrossedInOrder) {
    OpenMenu();
    UseTrack({0, 100, 200, 300});
    std::vector<int> events;
    Pass().OnXPChanged.Add(&Pass(), [&](int, int level) { events.push_back(-level); });
    Pass().OnLevelUp.Add(&Pass(), [&](int level) { events.push_back(level); });
    Pass().AddXP(0);
    Pass().AddXP(-5);
    EXPECT_TRUE(events.empty());
    Pass().AddXP(320);
    EXPECT_THAT(events, ElementsAre(-4, 2, 3, 4));
    EXPECT_TRUE(Pass().IsMaxLevel());
    EXPECT_EQ(Pass().GetXPForNextLevel(), 0);
    EXPECT_EQ(Pass().GetCurrentLevelXP(), 300);
}

TEST_F(SessionPassTest, EachRewardIsClaimedOnceAndSurvivesAQuit) {
    OpenMenu();
    UseTrack({0, 100, 200, 300});
    Pass().AddXP(150);
    const float coins = Item(ItemType::Coin).Amount();
    EXPECT_FALSE(Pass().ClaimPremiumReward(0));  // premium not held
    EXPECT_FALSE(Pass().ClaimFreeReward(2));     // not reached
    EXPECT_EQ(Pass().GetPendingRewardCount(), 2);
    EXPECT_TRUE(Pass().ClaimFreeReward(1));
    EXPECT_FALSE(Pass().ClaimFreeReward(1));
    EXPECT_EQ(Item(ItemType::Coin).Amount(), coins + 100);

    game.Quit();
    game.Launch();
    UseTrack({0, 100, 200, 300});
    EXPECT_EQ(Item(ItemType::Coin).Amount(), coins + 100);
    EXPECT_FALSE(Pass().ClaimFreeReward(1));
    EXPECT_THAT(SessionPassSaveManager::GetClaimedFreeLevels(), ElementsAre(1));
    game.Set("SessionPass_ClaimedFree", std::string_view("not json"));
    EXPECT_TRUE(SessionPassSaveManager::GetClaimedFreeLevels().empty());
}

// A reward claimed from its slot flies off the slot and is the pass's earning, which season tasks count; a quit
// while it flies neither loses it nor pays it twice.
TEST_F(SessionPassTest, ARewardTappedOnTheTrackLandsOnceThoughTheGameQuitsMidFlight) {
    game.Set("SessionPass_IsPremium", 1);
    OpenMenu(10);
    const int reward = Pass().GetLevelData(0)->premiumReward.amount;
    ASSERT_EQ(Pass().GetLevelData(0)->premiumReward.itemType, ItemType::Gem);
    const Item gems(ItemType::Gem);
    const float before = gems.Amount();
    const int earned = Save::GetInt("EarnedGem");

    game.Tap("PassButton");
    game.Step(0.5f);
    game.Tap("ClaimPremium");
    game.StepFrames(2);
    EXPECT_LT(gems.Amount(), before + static_cast<float>(reward));  // still on its way
    game.Kill();
    game.Launch();
    game.Step(1);
    EXPECT_EQ(gems.Amount(), before + static_cast<float>(reward));
    EXPECT_EQ(Save::GetInt("EarnedGem"), earned + reward);
    EXPECT_FALSE(Pass().CanClaimPremiumReward(0));
    game.Restart();
    game.Step(1);
    EXPECT_EQ(gems.Amount(), before + static_cast<float>(reward));
}

// The Pass button is there for everyone; buying on its screen opens the premium side and, from the next start,
// the season tasks.
TEST_F(SessionPassTest, APlayerWithoutPremiumBuysItOnThePassScreen) {
    OpenMenu(10);
    game.Tap("PassButton");
    game.Step(0.5f);
    EXPECT_TRUE(game.Shows("Unlock every premium reward"));
    // The first level is reached at once, but its premium side stays locked until premium is bought.
    const DailyFreeRewardFrame& premium = *SessionPassUIController::Instance()->LevelFrames().at(0)->premiumRewardFrame;
    EXPECT_TRUE(premium.lockImageTransform->IsLive());
    EXPECT_FALSE(Pass().CanClaimPremiumReward(0));
    game.Tap("PremiumOffer/Buy");
    game.StepFrames(5);
    EXPECT_TRUE(SessionPassController::IsPremium());
    EXPECT_FALSE(premium.lockImageTransform->IsLive());
    EXPECT_TRUE(Pass().CanClaimPremiumReward(0));
    EXPECT_FALSE(game.Shows("Unlock every premium reward"));
    EXPECT_TRUE(SeasonPass::Tasks::SeasonTaskManager::Instance()->AllActiveTasks().empty());
    game.Tap("TasksTab");
    game.Step(0.2f);
    EXPECT_TRUE(game.Shows("Your season tasks begin with your next run"));
    EXPECT_FALSE(game.Shows("Get the premium pass"));

    game.Quit();
    game.Launch();
    EXPECT_EQ(Count(SeasonPass::Tasks::SeasonTaskManager::Instance()->ActiveDailyTasks()), 7);
}

// The grant listens from the scene's start, so a checkout confirmed only after the scene was reloaded still opens
// premium.
TEST_F(SessionPassTest, APassCheckoutConfirmedAfterAReloadStillGrantsPremium) {
    game.services.showsCheckoutScreen = true;
    OpenMenu(10);
    game.Tap("PassButton");
    game.Step(0.5f);
    game.Tap("PremiumOffer/Buy");
    Scenes::Reload();
    game.Step(1);
    EXPECT_FALSE(SessionPassController::IsPremium());

    game.Tap("CONFIRM");
    game.Step(1);
    EXPECT_TRUE(SessionPassController::IsPremium());
}

// A player without premium who comes back long after the stored season is offered the season that runs now.
TEST_F(SessionPassTest, APlayerWithoutPremiumIsOfferedTheSeasonThatRunsNow) {
    game.Set("SessionPass_SeasonStartDate", game.clock.TrueUtc().AddDays(-40));
    game.Set("SessionPass_XP", 300);
    OpenMenu(10);
    game.Tap("PassButton");
    game.Step(0.5f);
    EXPECT_EQ(Pass().CurrentSeason(), 2);
    EXPECT_EQ(Pass().CurrentXP(), 0);
    EXPECT_TRUE(game.Shows("30 Days Left"));
}

// A 30-day season ends once less than a whole day is left, at the next start of a holder, and a purchase made on a
// season that has run out belongs to the new one.
TEST_F(SessionPassTest, ASeasonEndsWhenTheClocksMoveOn) {
    game.Set("SessionPass_IsPremium", 1);
    game.Set("SessionPass_XP", 500);
    game.Set("SessionPass_SeasonStartDate", game.clock.TrueUtc().AddHours(-(28 * 24 + 23)));
    OpenMenu();
    EXPECT_EQ(Pass().RemainingDays(), 1);
    EXPECT_EQ(Pass().CurrentSeason(), 1);

    game.Quit();
    game.clock.Advance(TimeSpan::FromHours(2));
    game.Launch();
    EXPECT_EQ(Pass().CurrentSeason(), 2);
    EXPECT_FALSE(SessionPassController::IsPremium());
    EXPECT_EQ(Pass().CurrentXP(), 0);
    EXPECT_EQ(Pass().RemainingDays(), 29);

    game.Quit();
    game.clock.Advance(TimeSpan::FromDays(40));
    game.Launch();
    Pass().OnPremiumPurchaseComplete();
    EXPECT_EQ(Pass().CurrentSeason(), 3);
    EXPECT_TRUE(SessionPassController::IsPremium());
    game.Quit();
    game.Launch();
    EXPECT_TRUE(SessionPassController::IsPremium());
}

TEST_F(SessionPassTest, AnUnreadableStartBeginsTheSeasonNow) {
    game.Set("SessionPass_SeasonStartDate", std::string_view("yesterday"));
    OpenMenu();
    EXPECT_EQ(Pass().RemainingDays(), 30);
    EXPECT_TRUE(Save::GetDate("SessionPass_SeasonStartDate"));
}

}  // namespace
