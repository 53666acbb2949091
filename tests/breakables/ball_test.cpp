/*
 * Takes balls through their lives: hits, death, splitting, the slide into the field, and being
 * handed out again. Balls from TakeBall and LaunchBall are switched off when they end and reused
 * for a later launch, so several tests check that nothing of the old life survives. Special balls
 * are built straight from their templates through Place, and the currency and spinner balls are
 * destroyed for good, which is why those tests expect the reference itself to turn false.
 */
#include "bosses/moves/move_steps.h"
#include "breakables/balls/special_breakables.h"
#include "content/breakables/ball_templates.h"
#include "core/economy/currency_drop_manager.h"
#include "core/economy/economy_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "support/quiet_level_test.h"

namespace {

using enum BreakableSizeType;

class BallTest : public QuietLevelTest {
protected:
    void SetUp() override { EnterLevel(); }

    // Instantiating a template gives the ball no health of the test's choosing, so Initiliaze has
    // to run before the first hit.
    static Ref<Brekable> Place(const Template& recipe, float health) {
        Ref<Brekable> ball = Instantiate(recipe, Vec3(0, 3)).Get<Brekable>();
        ball->Initiliaze(health);
        return ball;
    }
};

// Hit returns true only for the blow that kills. A negative hit must not heal, and a hit on a dead
// ball must neither count as a kill nor raise OnDie again.
TEST_F(BallTest, HealthStaysWithinItsBoundsAndABallDiesOnce) {
    Ref<Brekable> ball = TakeBall(SMALL, {0, 3}, 10);
    int deaths = 0;
    ball->OnDie.Add(ball.Get(), [&] { ++deaths; });

    EXPECT_FALSE(ball->Hit(-5, {}));
    EXPECT_EQ(ball->currentHealth, 10);
    // A chance of 1 makes the next hit critical for certain: 2 times 3 is 6, which leaves 4 of the
    // 10.
    StatOfPlane(StatType::CRITICALCHANCE) = 1;
    StatOfPlane(StatType::CRITICALDAMAGE) = 3;
    EXPECT_FALSE(ball->Hit(2, {}));
    game.StepFrames(1);  // the number catches up before the frame is drawn
    EXPECT_EQ(ball->healthText->text, "4");

    EXPECT_TRUE(ball->Hit(99, {}));
    EXPECT_FALSE(ball->Hit(99, {}));
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(ball->healthText->IsEnabled()) << "its shards take its place at once";
    game.Step(0.1f);
    EXPECT_FALSE(ball->Object().ActiveSelf());
    EXPECT_TRUE(Balls().empty());
}

TEST_F(BallTest, SplitsIntoTwoHalvesThatStayInsideTheField) {
    TakeBall(BIG, {1.4f, 2}, 30)->HitByPercent(1);

    const auto halves = Balls();
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_NEAR(halves[0]->Position().x, 0.9f, 1e-4);
    // Each half is set 0.5 to its side of the ball. From 1.4 the left one lands at 0.9, but the
    // right one would be at 1.9 and is held at 1.81, the edge for its size.
    EXPECT_NEAR(halves[1]->Position().x, 1.81f, 1e-4);
    EXPECT_EQ(halves[0]->rb->velocity.x, -2);
    EXPECT_EQ(halves[1]->rb->velocity.x, 2);
    for (const Ref<Brekable>& half : halves) {
        EXPECT_EQ(half->breakableSizeType, MEDIUM);
        EXPECT_EQ(half->baseHealth, 15);
        EXPECT_NEAR(half->rb->velocity.y, 1.75f, 0.25f);
    }
}

TEST_F(BallTest, InADuelTheHalvesOfALateBallFallTheWayItDid) {
    GameManager::Instance()->gameType = GameType::PVP;
    Ref<Brekable> ball = TakeBall(MEDIUM, {}, 1);
    ball->rb->gravityScale = -0.175f;
    // The qualified name calls the base class's Die directly, past any override.
    ball->Brekable::Die({});

    // The ball itself has to leave the field, or Balls would count three.
    ball->Dispose();
    ASSERT_EQ(Balls().size(), 2u);
    for (const Ref<Brekable>& half : Balls()) {
        EXPECT_EQ(half->rb->gravityScale, -0.175f);
        EXPECT_LE(half->rb->velocity.y, -2);
        // Halving stops at 1: the halves of a ball with health 1 do not get 0.5.
        EXPECT_EQ(half->baseHealth, 1);
    }
    GameManager::Instance()->gameType = GameType::LEVEL;
}

TEST_F(BallTest, SlidesInBouncesBetweenTheSidesAndLeavesAtTheBottom) {
    Ref<Brekable> ball = TakeBall(MEDIUM, {2.81f, 4}, 5);
    ball->InitiliazeFromSpawner(5, 2, {1.81f, 4});
    // A push during the slide must have no effect, which the unchanged height of 4 confirms below.
    ball->Bounce({0, 9});
    game.Step(0.25f);
    EXPECT_FALSE(ball->MagneticLock());
    // Halfway from 2.81 to 1.81 after 0.25 s, so the slide lasts about half a second.
    EXPECT_NEAR(ball->Position().x, 2.31f, 0.05f);
    EXPECT_EQ(ball->Position().y, 4);

    game.StepUntil([&] { return ball->MagneticLock(); }, 0.4f);
    EXPECT_NEAR(ball->rb->velocity.x, -2, 1e-3);
    // At speed 2 this is time enough to cross the field and turn at the left side, so the sideways
    // speed has changed its sign.
    game.Step(2.5f);
    EXPECT_NEAR(ball->rb->velocity.x, 2, 0.01f);
    EXPECT_NEAR(ball->rb->velocity.y, -2, 0.05f);

    game.StepUntil([&] { return ball->Position().y < -5; });
    EXPECT_FALSE(ball->Get<Collider>()->IsEnabled());
    game.StepUntil([&] { return !ball->Object().ActiveSelf(); }, 3);
}

TEST_F(BallTest, ABallKilledInItsSlideCanBePushedInItsNextLife) {
    Ref<Brekable> ball = TakeBall(SMALL, {2.5f, 4}, 1);
    ball->InitiliazeFromSpawner(1, 2, {1, 4});
    ball->HitByPercent(1);
    game.Step(0.1f);

    // The test proves something only if the pool returns the same ball, hence the ASSERT.
    ASSERT_EQ(LaunchBall(SMALL, {0, 3}, 1, {1, 0}, Fall::Steady), ball);
    EXPECT_TRUE(ball->healthText->IsEnabled());
    // Bounce is ignored while a ball slides in, so the new velocity shows that the interrupted
    // slide left no trace.
    ball->Bounce({0, 3});
    EXPECT_EQ(ball->rb->velocity, Vec2(0, 3));
}

TEST_F(BallTest, NothingOfAnEarlierLifeReachesTheNext) {
    Ref<Brekable> ball = TakeBall(SMALL, {0, 3}, 1);
    int cleanUps = 0;
    ball->OnLifeEnded.Add(ball.Get(), [&] { ++cleanUps; });
    ball->rb->freezePosition = true;
    ball->rb->gravityScale = 0;
    ball->rb->linearDamping = 5;
    ball->Object().SetLocalScale(2);
    // This tween of 1 s and the call after 0.2 s are both pending when the ball is disposed of.
    // The 0.5 s step below would let either of them spoil the next life.
    Tweens::Scale(ball->Object(), 4, 1);
    ball->AfterInThisLife(0.2f, [ball] { ball->Dispose(); });
    ball->Dispose();

    ASSERT_EQ(LaunchBall(SMALL, {0, 3}, 1, {1, 0}, Fall::Steady), ball);
    game.Step(0.5f);
    EXPECT_TRUE(ball->Object().ActiveSelf());
    EXPECT_EQ(ball->Object().LocalScale().x, 1);
    // Speed 1 for 0.5 s; a position still frozen or a damping still at 5 would leave the ball well
    // short of this.
    EXPECT_NEAR(ball->Position().x, 0.5f, 0.03f);
    EXPECT_LT(ball->Position().y, 2.9f);
    ball->Dispose();
    // The listener ran for the first Dispose and was dropped with that life, so the second Dispose
    // does not reach it.
    EXPECT_EQ(cleanUps, 1);
}

TEST_F(BallTest, TheCurrencyBallCracksAndThenPays) {
    EconomyManager::Instance()->baseLevelCoin = 1000;
    Ref<CurrencyBreakable> ball = Place(CurrencyBall(), 8).As<CurrencyBreakable>();
    ball->Hit(5, {});
    EXPECT_EQ(std::ranges::count_if(ball->cracks, [](const auto& crack) { return crack->ActiveSelf(); }), 2);

    ball->Hit(3, {});
    game.Step(0.1f);
    EXPECT_FALSE(ball);
    EXPECT_EQ(Balls().size(), 2u);
    EXPECT_GE(CurrencyDropManager::Instance()->spawnedCoinCurrency, 10);
    EXPECT_LT(CurrencyDropManager::Instance()->spawnedCoinCurrency, 20);
}

TEST_F(BallTest, TheSpinnerBallWaitsForOtherPanelsAndThenHoldsTheRun) {
    Ref<Brekable> ball = Place(SpinnerBall(), 1);
    // A stopped clock stands for another panel holding the game; the ball must not start growing
    // meanwhile.
    Time::SetScale(0);
    ball->HitByPercent(1);
    game.Step(2);
    EXPECT_EQ(ball->Object().LocalScale().x, 1);

    Time::SetScale(1);
    game.Step(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_NEAR(ball->Object().LocalScale().x, 1.2f, 0.01f);
    // The ball has stopped the game clock itself, yet it finishes and goes, so this part runs on
    // unscaled time.
    game.Step(0.6f);
    EXPECT_FALSE(ball);
    EXPECT_TRUE(Balls().empty());
}

TEST_F(BallTest, ADummyLeavesOnlyShardsThatSoonGo) {
    const auto shards = [] {
        return std::ranges::count_if(Scenes::FindAll<Body>(),
                                     [](const Ref<Body>& body) { return body->Object().name.starts_with("Line"); });
    };
    Place(DummyBall(BIG), 4)->HitByPercent(1);
    EXPECT_EQ(shards(), 12);
    game.Step(0.5f);
    EXPECT_EQ(shards(), 0);
    EXPECT_TRUE(Scenes::FindAll<Brekable>().empty());
}

}  // namespace
