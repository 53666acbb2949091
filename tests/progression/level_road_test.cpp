/*
 * Plays with the road of level blocks in the menu: scrolling by touch, the skill marks, the list
 * of a level's stages and the start of a run. Gestures are given as screen fractions, and the
 * results are read from the live blocks and the game status.
 */
#include "progression/rewards/progression_reward_pop_up.h"
#include "progression/road/level_progress_block.h"
#include "progression/road/level_progress_slider_control.h"
#include "support/campaign_run_test.h"

namespace {

class LevelRoadTest : public CampaignRunTest {
protected:
    static constexpr Vec2 kOnPlayButton{0.5f, 0.18f};

    static float Scrolled() { return Scenes::Find<LevelProgressSliderControl>()->SliderValue(); }
};

TEST_F(LevelRoadTest, FollowsTheFingerAndSpringsBackFromItsEnds) {
    OpenMenuAt(0);
    const auto blocks = Scenes::FindAll<LevelProgressBlock>();
    ASSERT_EQ(blocks.size(), 10u);

    game.Touch({0.72f, 0.3f});
    game.StepFrames(2);
    // The finger moves up by 0.4 at the start of the road, yet the scroll gives way by only 0.05
    // and returns to 0 on release.
    game.Touch({0.72f, 0.7f});
    game.StepFrames(2);
    EXPECT_FLOAT_EQ(Scrolled(), -0.05f);
    game.Release();
    game.Step(2);
    EXPECT_EQ(Scrolled(), 0);

    game.Drag({0.72f, 0.8f}, {0.72f, 0.2f}, 0.1f);
    // Four seconds let the fast swipe run out and settle, with the last block at rest near height
    // 2.
    game.Step(4);
    EXPECT_NEAR(blocks.back()->Position().y, 2, 0.05f);
}

TEST_F(LevelRoadTest, ShowsASkillOnTheLevelThatUnlocksIt) {
    OpenMenuAt(0);
    const auto blocks = Scenes::FindAll<LevelProgressBlock>();
    EXPECT_FALSE(blocks.at(0)->newSkillNode->ActiveSelf());
    EXPECT_TRUE(blocks.at(1)->newSkillNode->ActiveSelf());
}

TEST_F(LevelRoadTest, ABlockListsItsLevelsStages) {
    game.Set("Level_1_stage_0_completed", 1);
    OpenMenuAt(1);
    game.Tap("LevelBlockButton");
    game.Step(0.5f);
    const auto rows = Scenes::FindAll<ProgressionStageFrame>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->checkedIcon->ActiveSelf());
    EXPECT_FALSE(rows[1]->checkedIcon->ActiveSelf());
    EXPECT_EQ(game.TextAt("Stage2/Gems"), "x8");

    game.TapAt(kOnPlayButton);  // only closes the pop-up
    game.Step(0.5f);
    // The references outlive the pop-up's rows, so IsLive can tell that the rows are gone.
    EXPECT_FALSE(rows[0]->IsLive());
    EXPECT_EQ(Status(), GameStatus::MENU);
}

TEST_F(LevelRoadTest, OnlyAWholeTapOnTheFightPagePlays) {
    OpenMenuAt(5);
    // One drag begins on the button and ends beside it, the next does the reverse; neither counts
    // as a tap.
    game.Drag(kOnPlayButton, {0.9f, 0.18f}, 0.2f);
    game.Drag({0.9f, 0.18f}, kOnPlayButton, 0.2f);
    game.Tap("Shop");
    EXPECT_FALSE(Scenes::Find<LevelProgressBlock>());
    game.Tap("Fight");
    EXPECT_EQ(Status(), GameStatus::MENU);

    game.TapAt(kOnPlayButton);
    EXPECT_EQ(Status(), GameStatus::GAME);
    EXPECT_FALSE(Scenes::Find<LevelProgressBlock>());
}

}  // namespace
