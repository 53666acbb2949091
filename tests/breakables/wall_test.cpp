/*
 * Checks the wall level in two parts: the pure functions that work out how many balls a row holds
 * and where their centres lie, and the running spawner that uses rows like these. StartSpawn
 * brings the first row, and later rows follow on a shrinking timer with growing health until
 * levelTime reaches levelLenght. The level is won once the remaining balls are beaten.
 */
#include "breakables/spawning/spawner_helper.h"
#include "breakables/wall/wall_breakable.h"
#include "breakables/wall/wall_layout.h"
#include "breakables/wall/wall_spawner.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "skills/skill_manager.h"
#include "support/quiet_level_test.h"

namespace {

constexpr int kWallLevel = 8;

TEST(WallLayout, ARowTakesAsManyBallsAsItsWidthHolds) {
    // The usable width is twice the half width less the padding, and the last ball needs no gap
    // after it. The edge cases fall back to one ball: a radius close to zero, which would
    // otherwise give tens of thousands, and a field of 0.2 that is narrower than a ball.
    const struct {
        float halfWidth, radius, padding, gap;
        int count;
    } cases[] = {
        {2.8f, 0.5f, 0.2f, 0.1f, 4},  // 5.2 wide: four steps of 1.1 leave 0.8
        {2.9f, 0.5f, 0.2f, 0.1f, 5},  // 5.4 wide: the 1.0 left holds one more
        {2.8f, 0.00004f, 0.2f, 0, 1}, {0.3f, 0.5f, 0.2f, 0, 1},
        {2.31f, 0.5f, 0.2f, -3, 4},  // a negative gap counts as none
    };
    for (const auto& each : cases)
        EXPECT_EQ(ComputeColumnCount(each.halfWidth, each.radius, each.padding, each.gap), each.count)
            << each.halfWidth;
}

TEST(WallLayout, ARowIsCentredAndKeptWithinTheField) {
    EXPECT_EQ(GetColumnCenters(2.31f, 0.5f, 0.2f, 0, 0, 1), std::vector<float>{0});
    // Four balls of diameter 1 stand at -1.5, -0.5, 0.5 and 1.5.
    const std::vector<float> centred = GetColumnCenters(2.31f, 0.5f, 0.2f, 0, 0, 4);
    ASSERT_EQ(centred.size(), 4u);
    EXPECT_FLOAT_EQ(centred.front(), -1.5f);
    EXPECT_FLOAT_EQ(centred.back(), 1.5f);
    // This comes to 3.465 - 0.7 = 2.765; a wide spread puts the outer balls exactly there.
    const float bound = 1.5f * 2.31f - 0.2f - 0.5f;
    const std::vector<float> spread = GetColumnCenters(2.31f, 0.5f, 0.2f, 0, 10, 3);
    EXPECT_FLOAT_EQ(spread.front(), -bound);
    EXPECT_FLOAT_EQ(spread.back(), bound);
}

class WallTest : public QuietLevelTest {
protected:
    void SetUp() override {
        EnterLevel(kWallLevel);
        ASSERT_EQ(GameManager::Instance()->gameType, GameType::WALL);
    }

    static WallSpawner& Wall() { return *WallSpawner::Instance(); }
    static std::vector<Ref<WallBreakable>> WallBalls() {
        std::vector<Ref<WallBreakable>> balls = Scenes::FindAll<WallBreakable>();
        std::erase_if(balls, [](const auto& ball) { return ball->Object().IsBeingDestroyed(); });
        return balls;
    }
};

TEST_F(WallTest, RowsFillTheFieldAndMoveDownWithoutFalling) {
    Wall().StartSpawn();
    game.StepFrames(1);
    std::vector<Ref<WallBreakable>> row = WallBalls();
    ASSERT_EQ(Count(row), 4);
    std::ranges::sort(row, {}, [](const auto& ball) { return ball->Position().x; });
    // No gap in the row is wide enough for the plane.
    const float halfWidth = SpawnerHelper::Instance()->with;
    // The ball's radius is 0.5. With a half width of 2.31 and a first centre at -1.5, the space at
    // the side is 0.31.
    EXPECT_LT(row.front()->Position().x - 0.5f + halfWidth, 0.5f);
    // Centres less than 1.2 apart leave a gap under 0.2.
    for (int i = 1; i < Count(row); ++i) EXPECT_LT(row[i]->Position().x - row[i - 1]->Position().x, 1.2f);
    EXPECT_FLOAT_EQ(row.front()->Position().y, SpawnerHelper::Instance()->maxY);

    const float speed = row.front()->moveSpeed;
    game.Step(1);
    for (const Ref<WallBreakable>& ball : row) {
        EXPECT_NEAR(ball->Position().y, SpawnerHelper::Instance()->maxY - speed, 0.05f);
        // The balls sink by moveSpeed a second while their body's velocity stays zero, so gravity
        // plays no part.
        EXPECT_EQ(ball->rb->velocity, Vec2{});
    }
}

TEST_F(WallTest, RowsComeFasterAndStrongerUntilTheTimeIsUpThenTheLastBallEndsTheLevel) {
    // Read before the start, because the timer shortens as rows come.
    const float firstInterval = Wall().timer;
    Wall().StartSpawn();
    const float firstHealth = Wall().currentHealth;
    game.Step(firstInterval + 0.05f);
    // Two rows have come by now, but the timer and the health have each changed once.
    EXPECT_EQ(Wall().iterationCount, 2);
    EXPECT_FLOAT_EQ(Wall().timer, firstInterval - Wall().timerDecreaseAmount);
    EXPECT_FLOAT_EQ(Wall().currentHealth, firstHealth * Wall().healthIncreaseAmount);
    EXPECT_NEAR(Wall().levelProgressImage->Value(), Wall().GetProgresPercent(), 1e-6);

    // The extra five seconds are slack for the wait; the condition normally ends it.
    game.StepUntil([] { return Wall().levelTime >= Wall().levelLenght; }, Wall().levelLenght + 5);
    const int rows = Wall().iterationCount;
    game.Step(2);
    EXPECT_EQ(Wall().iterationCount, rows);
    // Time alone does not win: balls are still in play.
    EXPECT_EQ(GameManager::Instance()->gameStatus, GameStatus::GAME);
    for (const Ref<WallBreakable>& ball : WallBalls()) {
        // Balls whose collider is off are skipped, and the win must come without them being hit.
        if (ball->Get<Collider>()->IsEnabled()) ball->Hit(1e30f, {});
    }
    game.StepFrames(2);
    EXPECT_EQ(GameManager::Instance()->gameStatus, GameStatus::SUCCESS);
    EXPECT_EQ(Save::GetInt(fmt::format("Level_{}_stage_2_completed", kWallLevel)), 1);
    EXPECT_EQ(Wall().GetProgresPercent(), 1);
}

TEST_F(WallTest, ABallWithACardGivesItAtOnceOrAPrerequisiteThatIsMissing) {
    Wall().StartSpawn();
    game.StepFrames(1);
    const std::shared_ptr<SkillCard> first = SkillManager::Instance()->FindCard("DoubleShot");
    const std::shared_ptr<SkillCard> second = SkillManager::Instance()->FindCard("RapidFire");
    Ref<WallBreakable> ball = WallBalls().front();
    ball->Initiliaze(10, 1, second);
    EXPECT_FALSE(ball->healthText->Object().ActiveSelf());
    // Taken before the hit, so that the card's effect shows as a rise.
    const float projectiles = StatOfPlane(StatType::PROJECTILECOUNT);

    ball->Hit(1e30f, {});
    // The card counts at once, with no frame stepped and no pickup to collect. RapidFire was set
    // on the ball, but its missing prerequisite DoubleShot is given.
    EXPECT_EQ(Wall().executedSkillCards, SkillCards{first});
    game.StepFrames(1);
    EXPECT_GT(PlaneLocator::Instance()->playerStatController->GetStat(StatType::PROJECTILECOUNT), projectiles);
}

}  // namespace
