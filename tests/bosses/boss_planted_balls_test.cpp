// Balls that a boss plants in the field and the player may shoot down: turrets, mines and their shrapnel, and stones.

#include <gmock/gmock.h>

#include "bosses/boss.h"
#include "bosses/moves/move_steps.h"
#include "bosses/moves/specials/boss_mines.h"
#include "bosses/moves/specials/boss_sniper_turrets.h"
#include "content/bosses/boss_builder.h"
#include "content/bosses/hulls.h"
#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "support/quiet_level_test.h"

namespace {

// Filters by pool tag, because turrets, mines, shrapnel and stones are all Brekables and the tag
// is what tells them apart here. An empty result is how the tests below see that a kind is gone.
std::vector<Ref<Brekable>> BallsFrom(std::string_view poolTag) {
    std::vector<Ref<Brekable>> balls = Scenes::FindAll<Brekable>();
    std::erase_if(balls, [&](const Ref<Brekable>& ball) { return ball->poolTag != poolTag; });
    return balls;
}

bool PointsAt(const SceneObject& ball, Vec3 point) {
    return std::abs(DeltaAngle(AngleOf(ball.Up()), AngleOf(point - ball.Position()))) < 0.5f;
}

class BossPlantedBallsTest : public QuietLevelTest {
protected:
    void SetUp() override { EnterLevel(); }

    static constexpr Vec3 kBossAt{0.5f, 2.5f};

    // Builds a boss that has this one move, tuned while the recipe runs, then starts the move by
    // hand so that its times count from this call. The returned reference points into the boss and
    // ends with it.
    template <class Move>
    Move& PlayOnce(std::function<void(Move&)> tune) {
        const Template recipe{"Sparring", [&](SceneObject& object) {
                                  BossBuilder boss(object);
                                  boss.Look(Hulls::Bat(), {});
                                  tune(boss.Step<Move>());
                              }};
        // This is the fixture's member; the name inside the recipe above is a local builder that
        // hides it.
        boss = Instantiate(recipe, kBossAt).Get<Boss>();
        game.StepFrames();
        Move& move = *boss->Get<Move>();
        boss->Start(move.Execute(boss));
        return move;
    }

    Ref<Boss> boss;
};

TEST_F(BossPlantedBallsTest, TurretsTrackThePlaneOnALineThenFireThemselvesAtItOneByOne) {
    auto& turrets = PlayOnce<BossSniperTurretsSequence>([](BossSniperTurretsSequence& move) {
        move.turretCount = 3;
        move.spawnRadius = 1.5f;
        move.aimDuration = 1;
        move.fireInterval = 0.4f;
        move.fireSpeed = 3;
    });
    game.Step(0.7f);  // all placed
    const std::vector<Ref<Brekable>> placed = BallsFrom(BossSniperTurretsSequence::turretPrefabTag);
    ASSERT_EQ(placed.size(), 3u);
    // Read once for all three turrets, so the plane has to stay where it is while they are
    // checked.
    const Vec3 plane = PlayerPosition();
    for (const Ref<Brekable>& turret : placed) {
        EXPECT_NEAR(Distance(turret->Position(), kBossAt), 1.5f, 1e-3f);
        EXPECT_TRUE(turret->rb->freezePosition);
        EXPECT_TRUE(PointsAt(turret->Object(), plane));
        const Ref<LineRenderer> line = turret->Object().GetInChildren<LineRenderer>();
        ASSERT_TRUE(line && line->IsLive());
        EXPECT_LT(Distance(line->points.back(), plane), 1e-3f);
    }

    // The first goes along its aim, its line out; the others wait their turns, still aiming.
    game.Step(1);
    // A turret counts as fired only when it is both released and moving. The bound of 1 lies well
    // under the fireSpeed of 3 and well above rest.
    const auto fired = [&] {
        return std::ranges::count_if(placed, [](const Ref<Brekable>& turret) {
            return !turret->rb->freezePosition && Length(turret->rb->velocity) > 1;
        });
    };
    EXPECT_EQ(fired(), 1);
    for (const Ref<Brekable>& turret : placed) {
        // Inactive children are included because the line of a fired turret is switched off, and
        // the next check needs to find it all the same.
        const Ref<LineRenderer> line = turret->Object().GetInChildren<LineRenderer>(Include::Inactive);
        EXPECT_EQ(line->IsLive(), turret->rb->freezePosition);
    }
    // Two fire intervals of 0.4 s: with the first turret already away, this is just enough for the
    // second and the third.
    game.Step(0.8f);
    EXPECT_EQ(fired(), 3);

    turrets.Kill();  // what is still listed goes back to its pool
    game.StepFrames();
    EXPECT_TRUE(BallsFrom(BossSniperTurretsSequence::turretPrefabTag).empty());
}

TEST_F(BossPlantedBallsTest, AMineFliesToTheAreaShakesAndBurstsIntoAFountainOfWeakerShrapnel) {
    PlayOnce<BossClusterMinesSequence>([](BossClusterMinesSequence& move) {
        move.mineCount = 1;
        move.areaRadius = 0.5f;
        move.areaCenterY = -1;
        move.shrapnelCount = 4;
        move.warningDuration = 1;
        // Without gravity the pieces keep the direction they were thrown in, so the headings read
        // below are those of the launch.
        move.gravityMultiplier = 0;
    });
    game.StepFrames();
    const std::vector<Ref<Brekable>> mines = BallsFrom(PoolTagOf(BreakableSizeType::BIG));
    ASSERT_EQ(mines.size(), 1u);
    const Ref<Brekable> mine = mines[0];
    const float mineHealth = mine->baseHealth;
    // From (0.5, 2.5) the landing spot is 3.0 to 4.0 units off, so the flight ends after 0.5 to
    // 0.7 s and the one-second warning runs out at 1.5 s at the earliest. At 1.2 s the mine is
    // down but whole.
    game.Step(1.2f);  // flown 4 units at 6 a second, and shaking
    ASSERT_TRUE(mine->Object().ActiveSelf());
    const Vec3 landed = mine->Position();
    EXPECT_LE(Distance(landed, {0, -1}), 0.5f + 1e-3f);

    game.StepUntil([&] { return !mine->Object().ActiveSelf(); });
    const std::vector<Ref<Brekable>> shrapnel = BallsFrom(PoolTagOf(BreakableSizeType::SMALL));
    ASSERT_EQ(shrapnel.size(), 4u);
    std::vector<float> headings;
    for (const Ref<Brekable>& piece : shrapnel) {
        EXPECT_NEAR(piece->baseHealth, mineHealth / 4, 1e-3f);
        EXPECT_EQ(piece->rb->type, BodyType::Dynamic);
        // Brought into 0 to 360 so that straight down reads 270 and not -90, which would sort it
        // to the front.
        headings.push_back(Repeat(AngleOf(Vec3(piece->rb->velocity)), 360));
    }
    // Right, up, left and down, each tilted up by half a unit: the one thrown down falls straight.
    std::ranges::sort(headings);
    // Right becomes (1, 0.5), at about 26.6 degrees, and left its mirror image at 153.4. Up stays
    // at 90, and down is only shortened to (0, -0.5), still 270.
    const float tilted = glm::degrees(std::atan2(0.5f, 1.0f));
    EXPECT_THAT(headings,
                testing::Pointwise(testing::FloatNear(0.5f), std::vector<float>{tilted, 90, 180 - tilted, 270}));
}

TEST_F(BossPlantedBallsTest, AGatekeeperLaysItsRowFromTheRightAndItsWingsOutwardsAndTheStonesGoAfterTenSeconds) {
    PlayOnce<BossGatekeeperSequence>([](BossGatekeeperSequence& move) {
        move.topStoneCount = 3;
        move.topRowWidth = 2;
        move.topRowOffsetY = 0.5f;
        move.sideStoneCount = 2;
        move.sideWingWidth = 1;
        move.sideOffsetX = 1;
        move.sideOffsetY = -1;
        move.spawnDelay = 0.5f;
    });
    const auto laid = [](BreakableSizeType size) {
        std::vector<float> xs;
        for (const Ref<Brekable>& stone : BallsFrom(PoolTagOf(size))) xs.push_back(stone->Position().x);
        return xs;
    };
    game.StepFrames();
    // The row is centred on the boss at x 0.5 and is 2 wide, so it runs from 1.5 to -0.5, and its
    // right end comes first.
    EXPECT_THAT(laid(BreakableSizeType::MEDIUM), testing::ElementsAre(testing::FloatNear(1.5f, 1e-3f)));
    game.Step(1.1f);
    EXPECT_THAT(laid(BreakableSizeType::MEDIUM),
                testing::UnorderedElementsAre(testing::FloatNear(1.5f, 1e-3f), testing::FloatNear(0.5f, 1e-3f),
                                              testing::FloatNear(-0.5f, 1e-3f)));
    EXPECT_TRUE(laid(BreakableSizeType::SMALL).empty());
    game.Step(0.5f);
    // The wings are centred one unit to each side of the boss, at 1.5 and -0.5, and are 1 wide.
    // Their inner ends, 1 and 0, come first, and the outer ones, 2 and -1, half a second later.
    EXPECT_THAT(laid(BreakableSizeType::SMALL),
                testing::UnorderedElementsAre(testing::FloatNear(1, 0.01f), testing::FloatNear(0, 0.01f)));
    game.Step(0.5f);
    EXPECT_THAT(laid(BreakableSizeType::SMALL),
                testing::UnorderedElementsAre(testing::FloatNear(1, 0.01f), testing::FloatNear(0, 0.01f),
                                              testing::FloatNear(2, 0.01f), testing::FloatNear(-1, 0.01f)));

    // Even once the boss is gone, each stone goes ten seconds after it was laid.
    for (const Ref<Brekable>& stone : Scenes::FindAll<Brekable>()) stone->rb->freezePosition = true;
    boss->Object().Destroy();
    // About 2.1 s have gone by, so this ends near 9.1 s, before the first stone is ten seconds
    // old. Three more seconds lead to 12.1 s, just past the end of the last pair, laid at 2 s.
    game.Step(7);
    EXPECT_EQ(laid(BreakableSizeType::MEDIUM).size() + laid(BreakableSizeType::SMALL).size(), 7u);
    game.Step(3);
    EXPECT_TRUE(laid(BreakableSizeType::MEDIUM).empty());
    EXPECT_TRUE(laid(BreakableSizeType::SMALL).empty());
}

}  // namespace
