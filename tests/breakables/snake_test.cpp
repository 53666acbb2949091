/*
 * Runs the snake level and checks the chain from its path and build-up to its defeat, its strike
 * at the plane and the cards it drops. StartSpawn builds the chain; after that its state hangs on
 * currentDistance, how far the head has come along the spline, which tests read or overwrite to
 * reach a situation quickly. Segments follow the head at a fixed spacing, so a step is needed
 * after a jump before their positions can be trusted.
 */
#include "breakables/card_drops.h"
#include "breakables/snake/snake_breakable.h"
#include "breakables/snake/snake_spawner.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/spline_path.h"
#include "engine/ui/text.h"
#include "plane/health/plane_health_controller.h"
#include "skills/cards/skill_object.h"
#include "skills/skill_manager.h"
#include "support/quiet_level_test.h"

namespace {

constexpr int kSnakeLevel = 5;
constexpr float kPlaneHeight = -3.5f;  // where a plane flies, low on the screen

class SnakeTest : public QuietLevelTest {
protected:
    void SetUp() override {
        EnterLevel(kSnakeLevel);
        // The level number is just an index into the level list, so a reordered list stops the
        // test here instead of failing in confusing ways later.
        ASSERT_EQ(GameManager::Instance()->gameType, GameType::SNAKE);
    }

    static SnakeSpawner& Snake() { return *SnakeSpawner::Instance(); }
    static PlaneHealthController& Health() {
        // Include::Inactive finds the controller even while its object is switched off.
        return *PlaneLocator::Instance()->playerPlaneTransform->GetInChildren<PlaneHealthController>(Include::Inactive);
    }

    // From the head backwards.
    static std::vector<Ref<SnakeBreakable>> Segments() {
        std::vector<Ref<SnakeBreakable>> segments = Scenes::FindAll<SnakeBreakable>();
        std::erase_if(segments, [](const auto& segment) { return segment->Object().IsBeingDestroyed(); });
        // The head has travelled furthest, so sorting by falling distance puts the segment next to
        // it at index 0.
        std::ranges::sort(segments, std::greater{},
                          [](const auto& segment) { return segment->SplineFollower()->Distance(); });
        return segments;
    }

    // Moves just the number; the followers catch up in the next step.
    static void CrawlTo(float distance) { Snake().currentDistance = distance; }
};

TEST_F(SnakeTest, ThePathLeadsTheHeadDownToThePlaneAndOnPastIt) {
    const SplinePath& path = *Snake().splineComputer;
    EXPECT_GT(path.PointAt(0).y, 5.5f);  // it comes in from above
    const Vec3 strike = path.PointAt(SnakeSpawner::kStrikeDistance);
    // The strike point lies within 1 of the plane's height, and the bite point is far below it, so
    // a lunge between the two passes through the plane.
    EXPECT_NEAR(strike.y, kPlaneHeight, 1);
    EXPECT_LT(path.PointAt(SnakeSpawner::kBiteDistance).y, -6);
}

TEST_F(SnakeTest, TheChainGrowsStrongerTowardsItsTailAndSpacesItsCards) {
    Snake().StartSpawn();
    EXPECT_EQ(Health().maxHealth, 1);
    // The head is a follower too, hence the one extra.
    EXPECT_EQ(Snake().FollowerCount(), Snake().ballCount + 1);
    EXPECT_EQ(Snake().GetProgresPercent(), 0);

    // Far enough along for the whole chain to have come onto the path, so that every segment is in
    // the scene to be counted.
    CrawlTo(Snake().headDistance + Snake().distanceThreshold * static_cast<float>(Snake().ballCount));
    game.Step(0.5f);
    const std::vector<Ref<SnakeBreakable>> segments = Segments();
    ASSERT_EQ(Count(segments), Snake().ballCount);
    // Starting at -1 lets the first card obey the same rule: with a threshold of 3, say, it comes
    // at index 2 at the earliest and the next at 5.
    int lastCard = -1;
    for (int i = 0; i < Count(segments); ++i) {
        EXPECT_GE(segments[i]->baseHealth, 1);
        if (!segments[i]->skillCard) continue;
        EXPECT_GE(i - lastCard, Snake().skillMinThreshold) << i;
        EXPECT_FALSE(segments[i]->healthText->Object().ActiveSelf());
        lastCard = i;
    }
    EXPECT_GE(lastCard, 0);
    // Segment i is drawn from the same curve, times the growth to the power of i.
    const float growth = std::pow(Snake().increasePowValue, static_cast<float>(Count(segments) - 1));
    // Health also varies at random, so the worst case is assumed: the last segment drawn at 0.6
    // and the first at 1.4. The factor 0.99 leaves room for rounding. With a growth of 10 the last
    // must exceed about 4.2 times the first.
    EXPECT_GT(segments.back()->baseHealth, segments.front()->baseHealth * growth * 0.6f / 1.4f * 0.99f);
}

// Where the path turns, neighbours overlap: the one nearer the head covers the one behind it, number and all.
TEST_F(SnakeTest, ASegmentCoversTheNumberOfTheOneBehindIt) {
    Snake().StartSpawn();
    CrawlTo(Snake().headDistance + Snake().distanceThreshold * static_cast<float>(Snake().ballCount));
    game.Step(0.5f);
    const std::vector<Ref<SnakeBreakable>> segments = Segments();
    for (int i = 1; i < Count(segments); ++i) {
        const SnakeBreakable& ahead = *segments[i - 1];
        const SnakeBreakable& behind = *segments[i];
        const Text& number = *behind.healthText;
        // Orders compare only within one sorting layer, so the layers must match first. The number
        // then lies above its own segment's sprite and below the inside sprite of the segment
        // ahead.
        EXPECT_EQ(number.sortingLayer, ahead.insideSpriteRenderer->sortingLayer) << i;
        EXPECT_GT(number.sortingOrder, behind.spriteRenderer->sortingOrder) << i;
        EXPECT_LT(number.sortingOrder, ahead.insideSpriteRenderer->sortingOrder) << i;
    }
}

TEST_F(SnakeTest, ASegmentShotOutOfTheMiddleDrawsTheHeadBackAndTheChainCloses) {
    Snake().StartSpawn();
    game.Step(8);
    const float before = Snake().currentDistance;
    // Eight seconds have brought at least four segments into play; at() would throw otherwise.
    Segments().at(3)->Hit(1e30f, {});
    game.StepFrames(2);
    // The head falls back by the one spacing that was lost; the tolerance covers what it crawls in
    // two frames.
    EXPECT_NEAR(Snake().currentDistance, before - Snake().distanceThreshold, 0.1f);
    game.Step(0.5f);
    const std::vector<Ref<SnakeBreakable>> closed = Segments();
    // After the removal, indices 2 and 3 are the former neighbours of the lost segment. They began
    // two spacings apart and must now be one apart.
    const float gap = closed.at(2)->SplineFollower()->Distance() - closed.at(3)->SplineFollower()->Distance();
    EXPECT_NEAR(gap, Snake().distanceThreshold, 0.05f);
    EXPECT_NEAR(Snake().GetProgresPercent(), 1.0f / static_cast<float>(Snake().ballCount), 1e-5);
}

TEST_F(SnakeTest, ItHurriesOntoTheScreenAndNeverCrawlsTooFast) {
    Snake().StartSpawn();
    game.Step(1);
    const float hurried = Snake().currentDistance;
    // Before startDistance it moves at four times snakeSpeed. Beyond it that boost ends, and the
    // speed of 5 set below is cut to kMaxSpeed, so one second covers exactly that much.
    EXPECT_NEAR(hurried, 4 * Snake().snakeSpeed, 0.1f);
    Snake().snakeSpeed = 5;
    CrawlTo(Snake().startDistance + 1);
    game.Step(1);
    EXPECT_LE(Snake().snakeSpeed, SnakeSpawner::kMaxSpeed);
    EXPECT_NEAR(Snake().currentDistance, Snake().startDistance + 1 + SnakeSpawner::kMaxSpeed, 0.05f);
}

TEST_F(SnakeTest, BeatingEverySegmentLeavesTheHeadAloneAndWinsWithEveryStagePaid) {
    Snake().StartSpawn();
    game.Step(6);
    // Segments() returns its own list, so killing segments inside the loop does not disturb the
    // iteration.
    for (const Ref<SnakeBreakable>& segment : Segments()) segment->Hit(1e30f, {});
    game.StepFrames(2);
    EXPECT_FALSE(Snake().Head()->ActiveSelf());
    EXPECT_EQ(Snake().GetProgresPercent(), 1);
    // The win comes about a second after the last segment falls, so the status is checked on both
    // sides of that delay.
    EXPECT_EQ(GameManager::Instance()->gameStatus, GameStatus::GAME);
    game.Step(1.1f);
    EXPECT_EQ(GameManager::Instance()->gameStatus, GameStatus::SUCCESS);
    for (int stage = 0; stage < 3; ++stage) {
        // Completed stages are saved as 1 while their rewards_gained entry stays 0.
        EXPECT_EQ(Save::GetInt(fmt::format("Level_{}_stage_{}_completed", kSnakeLevel, stage)), 1);
        EXPECT_EQ(Save::GetInt(fmt::format("Level_{}_stage_{}_rewards_gained", kSnakeLevel, stage)), 0);
    }
}

TEST_F(SnakeTest, AtTheStrikeDistanceItRearsBackAndLungesThroughThePlaneOnce) {
    Snake().StartSpawn();
    game.Step(3);
    CrawlTo(SnakeSpawner::kStrikeDistance - 0.01f);
    // It first draws back from the strike distance to 25 without harm; the health is lost only in
    // the lunge that follows.
    game.StepUntil([] { return Snake().currentDistance <= 25; }, 3);
    EXPECT_EQ(Health().currentHealth, 1);
    game.StepUntil([] { return Health().currentHealth == 0; }, 3);
    EXPECT_NEAR(Snake().currentDistance, SnakeSpawner::kBiteDistance, 0.3f);
}

TEST_F(SnakeTest, ARevivedPlaneFacesTheSnakeAgainFromFurtherBack) {
    Snake().StartSpawn();
    game.Step(3);
    CrawlTo(45);
    Snake().Revive();
    // The setback is not a fixed amount: from 45 it goes back 25, from 18 only 4.
    EXPECT_NEAR(Snake().currentDistance, 20, 0.02f);  // it has already taken its first step
    CrawlTo(18);
    Snake().Revive();
    EXPECT_NEAR(Snake().currentDistance, 14, 0.02f);
    game.Step(1);
    EXPECT_GT(Snake().currentDistance, 14);
}

// With a heart to spare, the snake would otherwise stand still at the end of its lunge, and the run could never end.
TEST_F(SnakeTest, APlaneThatSurvivesTheStrikeSeesTheSnakeComeRoundAgain) {
    Snake().StartSpawn();
    // This has to follow StartSpawn, which leaves the plane with a maximum health of 1.
    Health().ChangeHealth(2);
    Health().currentHealth = 2;
    game.Step(3);
    CrawlTo(SnakeSpawner::kStrikeDistance);
    game.StepUntil([] { return Health().currentHealth == 1; }, 5);
    // The second wait covers the retreat after the lunge; from there the distance must grow again.
    game.StepUntil([] { return Snake().currentDistance < 25; }, 12);
    const float resumed = Snake().currentDistance;
    game.Step(1);
    EXPECT_GT(Snake().currentDistance, resumed);
    EXPECT_EQ(GameManager::Instance()->gameStatus, GameStatus::GAME);
    EXPECT_EQ(Health().currentHealth, 1);  // drawn back up its path, it does not run the plane over on the way
}

TEST_F(SnakeTest, ACardSegmentDropsItsCardOrAPrerequisiteThatThePlayerLacks) {
    const SkillManager& skills = *SkillManager::Instance();
    const std::shared_ptr<SkillCard> first = skills.FindCard("PowerShot");
    const std::shared_ptr<SkillCard> second = skills.FindCard("HeavyRounds");
    // HeavyRounds needs PowerShot. Without it the prerequisite is given in its place; with it,
    // HeavyRounds itself. Available cards leave out those already owned and those whose
    // prerequisite is missing, and nothing left to offer yields null.
    EXPECT_EQ(CardWithPrerequisites(second, {}), first);
    EXPECT_EQ(CardWithPrerequisites(second, {first}), second);
    EXPECT_EQ(AvailableCards({first, second}, {}), SkillCards{first});
    EXPECT_EQ(AvailableCards({first, second}, {first}), SkillCards{second});
    EXPECT_EQ(RandomAvailableCard({first}, {first}), nullptr);

    Snake().StartSpawn();
    game.Step(6);
    Ref<SnakeBreakable> segment = Segments().front();
    // The player owns neither card, so a segment carrying the second must drop the first.
    segment->skillCard = second;
    segment->Hit(1e30f, {});
    game.StepFrames(1);
    Ref<SkillObject> pickup = Scenes::Find<SkillObject>();
    ASSERT_TRUE(pickup);
    EXPECT_EQ(pickup->skillCard, first);

    // The plane takes it, and the snake's next cards may build on it.
    pickup->Object().SetPosition(PlaneLocator::Instance()->playerPlaneTransform->Position());
    // The card must still be taken right after the plane's damage feedback has started.
    PlaneLocator::Instance()->playerPlaneTransform->GetInChildren<PlaneColliderController>()->TakeDamageVisualFeedback(
        0.5f);
    game.Step(0.3f);
    EXPECT_EQ(Snake().executedSkillCards, SkillCards{first});
}

}  // namespace
