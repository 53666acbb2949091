/*
 * Plays the skill panel as a player does, from the request for an offer through taps and waits to
 * the card on the plane and the clock running again. Game time stands still while the panel is
 * open, yet stepping the game still moves the panel on, and its buttons answer only after a short
 * delay. Most tests therefore go through Open and Choose, which include those waits. Saved values
 * that decide a bonus offer are set before the level is entered.
 */
#include "bosses/moves/move_steps.h"
#include "core/run/game_logic_controller.h"
#include "core/run/game_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "plane/health/plane_health_controller.h"
#include "skill_test.h"
#include "skills/panel/skill_information_panel.h"
#include "skills/panel/temp_skill_button.h"
#include "skills/plane_level_controller.h"

namespace {

class SkillPanelTest : public SkillTest {
protected:
    static bool IsOpen() { return Skills().upgradePanel->Object().ActiveSelf(); }
    static bool IsShielded() { return Plane().Get<PlaneHealthController>()->skillSelectShield; }

    // 0.6 seconds take the panel past the time in which it ignores taps: at 0.35 seconds a tap is
    // still too early.
    void Open() {
        Skills().GainLevelUpSkill();
        game.Step(0.6f);
    }

    void Choose(std::string_view button) {
        game.Tap(button);
        game.Step(0.25f);
    }
};

TEST_F(SkillPanelTest, StopsTheRunUntilTheChosenCardIsTakenOnce) {
    EnterLevel();
    Skills().GainLevelUpSkill();
    game.Step(0.35f);
    game.Tap("Take");
    game.Step(0.3f);
    EXPECT_TRUE(Skills().takenSkillCards.empty()) << "too early";
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.CanTap("ReRoll"));

    game.Tap("Card1");
    game.Tap("Take");
    // Asks for the same card again right after the tap, before a frame has closed the panel. The
    // count of 2 and the single taken card show that the second request is dropped.
    Skills().ExecuteSelectedSkillCard();
    game.Step(1.4f);
    // On the first level the middle slot belongs to DoubleShoot, so Card1 raises the count from 1
    // to 2.
    EXPECT_EQ(StatOfPlane(StatType::PROJECTILECOUNT), 2);
    EXPECT_EQ(Count(Skills().takenSkillCards), 1);
    EXPECT_TRUE(IsShielded());
    game.Step(0.4f);
    EXPECT_FALSE(IsShielded());
}

TEST_F(SkillPanelTest, RequestsQueueUpAndLapseWithTheRun) {
    EnterLevel();
    for (int request = 0; request < 3; ++request) Skills().GainLevelUpSkill();
    game.TapWhenReady("Card0");
    game.Step(0.3f);
    Choose("Take");
    game.Step(0.6f);
    EXPECT_TRUE(IsOpen());
    // One request has been answered, the second is on screen and the third still waits. Once the
    // run has failed, closing the second must drop the third and set the clock going again.
    GameManager::Instance()->gameStatus = GameStatus::FAIL;
    Choose("Take");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SkillPanelTest, HoldingAFamilyMemberDescribesItUntilReleased) {
    EnterLevel();
    Open();
    TempSkillButton& last = *Skills().skillInformationPanel->tempSkillButtons.back();
    // Touch takes viewport coordinates, so the button's world position is converted first.
    game.Touch(Camera::Main()->WorldToViewport(last.Position()));
    game.StepFrames(3);
    EXPECT_EQ(game.TextAt("Details/Name"), "Missile Overdrive");
    game.Release();
    game.StepFrames(3);
    EXPECT_EQ(game.TextAt("Details/Name"), "Rocket Barrage");
}

TEST_F(SkillPanelTest, RerollAndTakeAllAreSoldOnceARunAndReported) {
    EnterLevel(1);
    Take({"PowerShot", "DoubleShot", "RocketBarrage"});
    Open();
    // A copy, since the reroll replaces the offer that it is compared with.
    const SkillCards first = Skills().selectedSkillCards;
    // An advertisement that was skipped earns nothing: the offer stays, and the reroll can still
    // be used.
    game.services.ads = AdOutcome::Skipped;
    Choose("ReRoll");
    EXPECT_EQ(Skills().selectedSkillCards, first);

    game.services.ads = AdOutcome::Finished;
    Choose("ReRoll");
    for (const auto& card : Skills().selectedSkillCards) EXPECT_THAT(first, testing::Not(testing::Contains(card)));
    Choose("TakeAll");
    // Three cards from the start of the test and the three of the rerolled offer.
    EXPECT_EQ(Count(Skills().takenSkillCards), 6);

    Open();
    EXPECT_FALSE(game.CanTap("ReRoll"));
    EXPECT_FALSE(game.CanTap("TakeAll"));
    Choose("Take");
    GameManager::Instance()->Fail(0);
    auto report =
        std::ranges::find_if(game.services.events, [](const Json& event) { return event["context"].Has("loadout"); });
    ASSERT_NE(report, game.services.events.end());
    const Json& context = (*report)["context"];
    EXPECT_EQ(context["reroll_click_count"].Int(), 1);
    EXPECT_EQ(context["take_all_click_count"].Int(), 1);
    int displays = 0, clicks = 0;
    // The loadout is JSON kept as text inside the event, so it is parsed a second time.
    const Json loadout = Json::Parse(context["loadout"].String(), "loadout");
    // Sums over the skills, so the result does not depend on which cards were drawn. Taking all
    // has its own counter, which leaves the last Take as the one click.
    for (const Json& skill : loadout["skills"].Items()) {
        displays += skill["nbr_displays"].Int();
        clicks += skill["nbr_clicks"].Int();
    }
    EXPECT_EQ(displays, 6);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Skills().skillUsageDatas.empty());
}

TEST_F(SkillPanelTest, AShortOfferShowsWhatIsLeftAndAnEmptyOneDoesNotPause) {
    EnterLevel(1);
    LeaveOnly({"Power"});
    Open();
    EXPECT_FALSE(game.CanTap("Card1"));
    // One family can fill only one slot, and with no other card to draw the reroll is not used up.
    Choose("ReRoll");
    EXPECT_TRUE(game.CanTap("ReRoll")) << "there was nothing else to draw";
    Choose("Take");
    EXPECT_EQ(Skills().takenSkillCards.back()->name, "PowerShot");

    LeaveOnly({});
    int closings = 0;
    // Listens only from here on, so the closing of the earlier panel is not counted.
    Skills().OnPanelClosed.Add(&Skills(), [&] { ++closings; });
    Open();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SkillPanelTest, TheFourthAttemptOffersAFreeCardWhoseSkipButtonDoesNotOutliveIt) {
    game.Set("AttempCount", 4);
    EnterLevel(2);
    game.Step(0.7f);
    EXPECT_TRUE(game.Shows("THIS MAY HELP"));
    EXPECT_FALSE(game.CanTap("Card1"));
    Choose("Take");
    EXPECT_EQ(Count(Skills().takenSkillCards), 1);

    Open();
    EXPECT_TRUE(game.Shows("CHOOSE A SKILL"));
    EXPECT_TRUE(game.CanTap("Card2"));
    // The same panel serves both offers, so the free card's title and skip button have to be
    // cleared for the next one.
    EXPECT_FALSE(game.CanTap("Skip"));
}

TEST_F(SkillPanelTest, TheFreeCardCanBeSkipped) {
    game.Set("AttempCount", 4);
    EnterLevel(2);
    game.TapWhenReady("Skip");
    game.Step(0.25f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Skills().takenSkillCards.empty());
}

TEST_F(SkillPanelTest, AnswersToTheFreeCardOfferAreNotTheRunsFirstTouch) {
    for (const char* answer : {"Take", "Skip"}) {
        SCOPED_TRACE(answer);
        game.Set("AttempCount", 4);
        EnterLevel(2);
        const Ref<SceneObject> hint = GameLogicController::Instance()->tutorialInfinite;
        game.TapWhenReady(answer);
        game.Step(0.5f);
        // Answering the offer is also a touch, but the hint has to stay until the player touches
        // the field itself.
        EXPECT_TRUE(hint->ActiveSelf());

        game.TapAt({0.5f, 0.2f});
        EXPECT_FALSE(hint->ActiveSelf());
        // Ends this game so that the next answer meets a fresh level and a new offer.
        game.Quit();
    }
}

TEST_F(SkillPanelTest, TwoWinsInARowEarnAnOfferAtTheStart) {
    game.Set("WinStreak", 2);
    EnterLevel(2);
    // This offer comes only after the touch that starts the run.
    game.TapAt({0.5f, 0.2f});
    game.Step(1.5f);
    EXPECT_TRUE(game.Shows("WIN STREAK BONUS"));
    Choose("Take");
    Open();
    EXPECT_FALSE(game.Shows("WIN STREAK BONUS"));
}

TEST_F(SkillPanelTest, KillsFillTheBarAndRaiseOneLevelAtATime) {
    EnterLevel();
    PlaneLevelController& experience = *PlaneLevelController::Instance();
    experience.upgradeCurve = {{1, 3.9f}, {2, 5}, {3, 50}};
    StatOfPlane(StatType::XPMULTIPLIER) = 1.5f;
    auto kill = [] { TakeBall(BreakableSizeType::SMALL, {0, 3}, 1)->Hit(9, {}); };

    kill();
    // A kill is worth 1.5 here, so half a bar means that the first level asks for 3: the 3.9 of
    // the curve is cut to a whole number.
    EXPECT_FLOAT_EQ(experience.progressSlider->Value(), 0.5f);
    Spawner().isBossActive = true;
    kill();
    Spawner().isBossActive = false;
    experience.AddBossDeadCount();
    // 8.5 is more than the 5 that the second level asks for, yet the badge shows 2. One gain
    // raises one level at most, and the surplus waits for the next kill to bring level 3.
    EXPECT_EQ(experience.GetDeadCount(), 8.5f);
    EXPECT_EQ(game.TextAt("ExperienceBar/Badge"), "2");
    kill();
    EXPECT_EQ(experience.level, 3);

    // The panel follows the level with a delay of between 0.9 and 1.1 seconds.
    game.Step(0.9f);
    EXPECT_FALSE(IsOpen());
    game.Step(0.2f);
    EXPECT_TRUE(IsOpen());
}

TEST_F(SkillPanelTest, EachLevelAsksForMoreExperience) {
    game.Launch();
    const PlaneLevelController& experience = *PlaneLevelController::Instance();
    // The growth has to be strict up to level 100, so a curve that flattens or rounds two
    // neighbours to the same number fails. Launching the game is enough, as no run is needed to
    // read it.
    for (int level = 1; level < 100; ++level)
        ASSERT_LT(experience.GetRequiredDeadCountForLevel(level), experience.GetRequiredDeadCountForLevel(level + 1));
}

}  // namespace
