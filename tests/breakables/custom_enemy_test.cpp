/*
 * Spawns one kind of custom enemy at a time in a running level and checks its timing, health,
 * flight and death. A test first empties the prefabs of the other kinds, then calls the spawner
 * directly with a level number, takes the new enemy from the scene and steps game time until the
 * behaviour shows. Enemies and balls are looked up afresh after a step, because a step may create
 * or destroy them.
 */
#include "breakables/enemies/custom_enemy_spawner.h"
#include "engine/ui/text.h"
#include "support/quiet_level_test.h"

namespace {

using enum CustomEnemyType;

class CustomEnemyTest : public QuietLevelTest {
protected:
    void SetUp() override { EnterLevel(); }

    static CustomEnemySpawner& Enemies() { return *Spawner().Get<CustomEnemySpawner>(); }

    // Leaves out enemies already marked for destruction, so an empty result means that none is
    // left in play.
    template <class Enemy>
    static std::vector<Ref<Enemy>> Living() {
        std::vector<Ref<Enemy>> found = Scenes::FindAll<Enemy>();
        std::erase_if(found, [](const auto& enemy) { return enemy->Object().IsBeingDestroyed(); });
        return found;
    }

    // Only this kind can come.
    static void Allow(CustomEnemyType allowed) {
        // This changes the spawner itself, so it has to run before the spawn call.
        for (CustomEnemyType type : {Triangle, Squid, Vertical, Egg}) {
            if (type != allowed) Enemies().KindOf(type).prefab = {};
        }
    }

    static Vec3 PlanePosition() { return PlaneLocator::Instance()->playerPlaneTransform->Position(); }
};

TEST_F(CustomEnemyTest, EachKindWaitsForItsLevelAndSetsTheDelayToTheNext) {
    Allow(Triangle);
    // Level 0 is too early for a triangle: nothing appears and 99 comes back as the delay. At
    // level 1 it spawns at the plane's x.
    EXPECT_EQ(Enemies().SpawnCustomEnemy(0), 99);
    EXPECT_TRUE(Living<CustomEnemy>().empty());
    const float delay = Enemies().SpawnCustomEnemy(1);
    EXPECT_GE(delay, 5);
    EXPECT_LE(delay, 7);
    ASSERT_EQ(Living<TriangleBreakable>().size(), 1u);
    EXPECT_FLOAT_EQ(Living<TriangleBreakable>().front()->Position().x, PlanePosition().x);
}

TEST_F(CustomEnemyTest, HealthIsTheLevelsBallHealthWithTheKindsBonus) {
    Spawner().currentHealth = 100;
    // A range from 1 to 1 pins the curve sample, so the result is exact: 100 becomes 105 for an
    // egg and 102.5 for a triangle, each times the curve's value.
    Enemies().healthCurveSampleRange = {1, 1};
    const float curve = Spawner().healthAnimationCurve.Evaluate(1);
    EXPECT_FLOAT_EQ(Enemies().HealthOf(Egg), 105 * curve);
    EXPECT_FLOAT_EQ(Enemies().HealthOf(Triangle), 102.5f * curve);
    // Even a negative level health yields 1, the floor.
    Spawner().currentHealth = -50;
    EXPECT_EQ(Enemies().HealthOf(Squid), 1);
}

TEST_F(CustomEnemyTest, ATriangleHomesInUntilItHasPassedThePlaneThenFliesStraightOn) {
    Allow(Triangle);
    Enemies().SpawnCustomEnemy(1);
    Ref<TriangleBreakable> triangle = Living<TriangleBreakable>().front();
    game.StepUntil([&] { return !triangle->chasing; }, 5);
    const float heading = triangle->Object().Angle();
    // The chase is over, so moving the plane aside must not turn the triangle; one still homing
    // would change its angle.
    PlaneLocator::Instance()->playerPlaneTransform->SetPosition({2, -2});
    game.Step(0.3f);
    EXPECT_FLOAT_EQ(triangle->Object().Angle(), heading);
    game.Step(10);
    EXPECT_TRUE(Living<TriangleBreakable>().empty());
}

TEST_F(CustomEnemyTest, AHitBeyondTheHealthLeftKillsOnceAndLaterHitsMissTheWreck) {
    Allow(Egg);
    Enemies().SpawnCustomEnemy(5);
    Ref<EggCustomEnemy> egg = Living<EggCustomEnemy>().front();
    egg->SetHealth(10);
    game.Step(0.2f);
    EXPECT_EQ(egg->healthText->text, "10");
    // Hit returns true just for the killing blow: 10 - 4 leaves 6, then 100 stops at 0 rather than
    // -94.
    EXPECT_FALSE(egg->Hit(4, {}));
    EXPECT_TRUE(egg->Hit(100, {}));
    EXPECT_EQ(egg->currentHealth, 0);
    EXPECT_FALSE(egg->Hit(100, {}));
    game.StepFrames(1);
    EXPECT_TRUE(Living<EggCustomEnemy>().empty());
    EXPECT_TRUE(Balls().empty());  // shot down, it does not burst
}

TEST_F(CustomEnemyTest, AnEggLeftAloneShakesAndBurstsIntoSmallBalls) {
    Allow(Egg);
    Enemies().SpawnCustomEnemy(5);
    Ref<EggCustomEnemy> egg = Living<EggCustomEnemy>().front();
    // Read now, because the egg is gone once it has burst.
    const int fragments = egg->explodeCount;
    game.Step(0.5f);
    const Vec3 rest = egg->Position();
    game.Step(3);
    EXPECT_GT(Distance(egg->Position(), rest), 0);
    game.Step(4);
    EXPECT_TRUE(Living<EggCustomEnemy>().empty());
    const std::vector<Ref<Brekable>> balls = Balls();
    ASSERT_EQ(Count(balls), fragments);
    // With a DPS of 0.4, say, the product is 0.5 and the floor lifts it to 1.
    const float expected = std::max(1.0f, 1.25f * PlaneLocator::Instance()->playerStatController->GetPlayerDPS());
    for (const Ref<Brekable>& ball : balls) {
        EXPECT_EQ(ball->breakableSizeType, BreakableSizeType::SMALL);
        EXPECT_FLOAT_EQ(ball->baseHealth, expected);
    }
}

TEST_F(CustomEnemyTest, ASquidSinksDroppingBallsUntilItIsShot) {
    Allow(Squid);
    Enemies().SpawnCustomEnemy(5);
    Ref<SpaceSquid> squid = Living<SpaceSquid>().front();
    // Long enough for the first ball, too short for a second.
    game.Step(1 + squid->spawnRate + 0.1f);
    EXPECT_EQ(Balls().size(), 1u);
    EXPECT_EQ(Balls().front()->breakableSizeType, squid->breakableSizeType);
    squid->Hit(1e30f, {});
    game.Step(squid->spawnRate * 2);
    EXPECT_EQ(Balls().size(), 1u);
}

TEST_F(CustomEnemyTest, AVerticalBurstDivesStraightDown) {
    Allow(Vertical);
    Enemies().SpawnCustomEnemy(6);
    game.Step(2.5f);
    const std::vector<Ref<VerticalCustomEnemy>> burst = Living<VerticalCustomEnemy>();
    EXPECT_GE(burst.size(), 3u);
    EXPECT_LE(burst.size(), 5u);
    for (const auto& enemy : burst) EXPECT_LT(enemy->Position().y, Spawner().bossSpawnPos.y - 5);
}

}  // namespace
