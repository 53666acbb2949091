// What bosses throw, hold and guard themselves with: projectiles, throwers, crystals, held sets, rings of blockers,
// and the patterns in which they put balls into the level.

#include <gmock/gmock.h>

#include <set>

#include "bosses/boss.h"
#include "bosses/moves/balls/boss_bursts.h"
#include "bosses/moves/balls/boss_explode_behaviour.h"
#include "bosses/moves/balls/boss_walls.h"
#include "bosses/moves/guards/boss_brekable_healer.h"
#include "bosses/moves/guards/boss_orbital_shield.h"
#include "bosses/moves/guards/boss_tube_healer.h"
#include "bosses/moves/held/boss_held_sets.h"
#include "bosses/moves/held/boss_with_two_arm.h"
#include "bosses/moves/move_steps.h"
#include "bosses/moves/throwers/boss_big_brain.h"
#include "bosses/moves/throwers/boss_projectile_throwers.h"
#include "bosses/moves/throwers/boss_side_screen_bomber.h"
#include "bosses/projectiles/boss_crystals.h"
#include "content/bosses/boss_builder.h"
#include "content/bosses/boss_parts.h"
#include "content/bosses/hulls.h"
#include "core/layers.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/quiet_level_test.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Counts what a template makes.
struct Tally : Component {
    // Shared by all tallied templates, and it counts creations, not survivors: a destroyed object
    // does not lower it.
    static inline int made = 0;
    void OnCreated() override { ++made; }
};

// Runs the wrapped recipe first and then adds the counter. The recipe is captured by value because
// the returned template outlives the argument.
Template Tallied(Template recipe) {
    return {"Tallied" + recipe.name, [recipe](SceneObject& object) {
                recipe.build(object);
                object.Add<Tally>();
            }};
}

class BossSetsTest : public QuietLevelTest {
protected:
    void SetUp() override {
        EnterLevel();
        // The counter is static and would otherwise carry over from the test before.
        Tally::made = 0;
    }

    // A boss that has not yet begun to fight, at (0, 2.5).
    Ref<Boss> Place(const std::function<void(BossBuilder&)>& addMoves) {
        // The lambda holds addMoves by reference, so the recipe has to be instantiated before this
        // method returns, as it is below.
        const Template recipe{"Sparring", [&](SceneObject& object) {
                                  BossBuilder boss(object);
                                  boss.Look(Hulls::Bat(), {});
                                  addMoves(boss);
                              }};
        Ref<Boss> boss = Instantiate(recipe, Vec3(0, 2.5f)).Get<Boss>();
        // The fight does not begin here: each test calls BossInitiliaze itself.
        game.StepFrames();
        return boss;
    }

    // The times, from now and to a tenth of a second, at which new balls come into play.
    std::vector<float> TimesOfNewBalls(float seconds) {
        // A pooled ball can come back as the same object, so its address alone would make it look
        // old. Paired with its Life() it counts as new again.
        std::set<std::pair<const SceneObject*, int>> seen;
        const auto anyNew = [&] {
            // The loop goes through all balls even after it has found a new one. Stopping early
            // would leave the rest unrecorded, and they would be reported as new a frame later.
            bool found = false;
            for (const Ref<Brekable>& ball : Balls())
                found |= seen.emplace(&ball->Object(), ball->Object().Life()).second;
            return found;
        };
        // Records the balls already in play and drops the answer, so that only later ones give a
        // time.
        anyNew();
        std::vector<float> times;
        for (const float start = Time::Now(); Time::Now() - start < seconds;) {
            game.StepFrames();
            const float at = Round((Time::Now() - start) * 10) / 10;
            // anyNew() has to come first in the condition, because it also records what it sees.
            // Balls that arrive over several frames within the same tenth of a second give one
            // time, not several.
            if (anyNew() && (times.empty() || times.back() != at)) times.push_back(at);
        }
        return times;
    }
};

// Projectiles.

TEST_F(BossSetsTest, ADummyTakesHitsOnlyOnceGrownAndAPomegranateCracksAndBurstsIntoSmallBalls) {
    Ref<BossDummyBrekable> dummy = Instantiate(BossParts::Dummy(), Vec3(0, 1)).Get<BossDummyBrekable>();
    dummy->SetHealth(100);
    dummy->Init();
    // Hit returns whether the blow broke the target. Here it is false because the dummy is still
    // growing, and the health stays at 100; below it is false because 70 are left.
    EXPECT_FALSE(dummy->Hit(50, {}));
    EXPECT_EQ(dummy->currentHealth, 100);
    game.Step(0.2f);
    EXPECT_FALSE(dummy->Hit(30, {}));
    EXPECT_EQ(dummy->currentHealth, 70);
    EXPECT_EQ(dummy->ring->sortingLayer, SortingLayers::MEDIUM) << "whole over the boss that holds it";
    EXPECT_EQ(dummy->insideSprite->sortingLayer, SortingLayers::MEDIUM);
    // A share of 1 is the whole health. The frame that follows lets the dummy be destroyed, after
    // which the reference tests false.
    dummy->HitByPercent(1);
    game.StepFrames();
    EXPECT_FALSE(dummy);
    EXPECT_TRUE(Balls().empty()) << "a dummy bursts into nothing";

    Ref<BossPomegranateBrekable> fruit =
        Instantiate(BossParts::Pomegranate(), Vec3(0, 1)).Get<BossPomegranateBrekable>();
    fruit->SetHealth(100);
    fruit->Initiliaze(1, BreakableSizeType::MEDIUM, 10);
    // 51 of 100 lost is just over two quarters, which shows two of the four cracks.
    EXPECT_FALSE(fruit->Hit(51, {}));
    const auto shown = [&] {
        return std::ranges::count_if(fruit->cracks, [](auto& crack) { return crack->ActiveSelf(); });
    };
    EXPECT_EQ(shown(), 2);  // of four, at 49 of 100
    // Takes the last 49. No frame is stepped before the balls are counted, so they have to be in
    // play as soon as the hit returns.
    EXPECT_TRUE(fruit->Hit(49, {}));
    const std::vector<Ref<Brekable>> balls = Balls();
    EXPECT_EQ(balls.size(), 10u);
    for (const Ref<Brekable>& ball : balls) EXPECT_EQ(ball->poolTag, PoolTagOf(BreakableSizeType::SMALL));
}

struct Thrower {
    const char* name;
    std::function<void(BossBuilder&)> add;
    // Looks up a projectile in the scene and dereferences it, so it may be called only while at
    // least one is in flight.
    std::function<float()> healthOfOne;
};

// The same rhythm is given to three kinds of thrower, each on a boss of its own, so that only the
// projectile and its health differ between the rounds.
TEST_F(BossSetsTest, ThrowersFireFirstAfterTheirFirstPauseThenAtTheirRateWithTheHealthOfTheirKind) {
    Spawner().baseHealth = 40;
    const auto rhythm = [](BossProjectileThrower& thrower) {
        thrower.firstShotFireRate = 2;
        thrower.defaultFireRate = 4;
    };
    const std::vector<Thrower> throwers{
        {"bombs",
         [&](BossBuilder& boss) {
             auto& bombs = boss.Always<BossBombThrower>();
             bombs.splitBombPrefab = Tallied(BossParts::Bomb());
             rhythm(bombs);
         },
         [] { return Scenes::Find<BossBombBreakable>()->baseHealth; }},
        {"lasers",
         [&](BossBuilder& boss) {
             auto& lasers = boss.Always<BossLaserProjectile>();
             lasers.laserProjectilePrefab = Tallied(BossParts::LaserObstacle());
             rhythm(lasers);
         },
         [] { return Scenes::Find<LaserBrekableProjectile>()->baseHealth; }},
        {"pomegranates",
         [&](BossBuilder& boss) {
             auto& lobs = boss.Always<BossPomegranateShooter>();
             lobs.pomegranateBrekable = Tallied(BossParts::Pomegranate());
             rhythm(lobs);
         },
         [] { return Scenes::Find<BossPomegranateBrekable>()->baseHealth; }},
    };
    for (const Thrower& thrower : throwers) {
        SCOPED_TRACE(thrower.name);
        Tally::made = 0;
        Ref<Boss> boss = Place(thrower.add);
        boss->BossInitiliaze();
        std::vector<int> made;
        // The steps add up to 1.9, 2.1, 5.9, 6.1, 9.9 and 10.1 s, so each expected shot is caught
        // between a reading just before it and one just after.
        for (float at : {1.9f, 0.2f, 3.8f, 0.2f, 3.8f, 0.2f}) {
            game.Step(at);
            made.push_back(Tally::made);
        }
        EXPECT_THAT(made, ElementsAre(0, 1, 1, 2, 2, 3));  // at 2, 6 and 10 s
        // Bombs and lasers are expected at a fixed health, while a pomegranate goes by what the
        // player can deal in 2.5 seconds. The name is a plain character pointer, hence the
        // std::string: comparing pointers would not compare the text.
        const float expected = thrower.name == std::string("pomegranates") ? 2.5f * PlayerDps() : 1000;
        EXPECT_FLOAT_EQ(thrower.healthOfOne(), expected);
        // The boss goes first so that it can throw nothing more; then its projectiles are cleared,
        // and the next round starts from an empty field.
        boss->Object().Destroy();
        for (const Ref<BossProjectile>& projectile : Scenes::FindAll<BossProjectile>()) projectile->Dispose();
        game.StepFrames();
    }
}

TEST_F(BossSetsTest, ABigBrainBurstsAtEachShareOfTheBossesHealthAndCalmsDown) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& brain = builder.Always<BossBigBrain>();
        brain.brain = builder.Point("Brain", {0, 0.5f});
        brain.brainExplodePercentageOfHealth = 0.1f;
        brain.explodeBallCount = 5;
        brain.maxBrainScale = 5;
    });
    boss->BossInitiliaze();
    const SceneObject& brain = *boss->Object().FindChild("Brain");
    // The shares are taken from the full health, not from what is left, so both bursts cost the
    // same damage.
    const float tenth = boss->BaseHealth() * 0.1f;
    // Each round deals a tenth in two halves. The first only swells the brain; the second
    // completes the share, and the burst and the return to normal size are expected within that
    // very hit. Earlier balls stay in play, so the counts run 0, 5, 5, 10.
    for (int burst = 1; burst <= 2; ++burst) {
        boss->Hit(tenth * 0.5f, {});
        game.StepFrames();
        EXPECT_EQ(Count(Balls()), 5 * (burst - 1));
        EXPECT_GT(brain.LocalScale().x, 1);
        boss->Hit(tenth * 0.5f, {});
        EXPECT_EQ(Count(Balls()), 5 * burst);
        EXPECT_EQ(brain.LocalScale().x, 1);
    }
}

TEST_F(BossSetsTest, ABlackHoleSpitsBallsForItsLifetimeAndGoesASecondLater) {
    Ref<BlackHoleSpawner> hole = Instantiate(BossParts::BlackHole(), Vec3(0, 1)).Get<BlackHoleSpawner>();
    hole->InitHole(4, 0.5f, BreakableSizeType::SMALL);
    const std::vector<float> times = TimesOfNewBalls(4.9f);
    // From 1.5 s on, one every half second makes five times up to 3.5 s, and a sixth if the hole
    // still spits at 4 s.
    ASSERT_GE(times.size(), 5u);
    EXPECT_EQ(times.front(), 1.5f);
    EXPECT_THAT(times.back(), testing::AllOf(testing::Ge(3.5f), testing::Le(4)));  // one every half second until 4 s
    EXPECT_TRUE(hole);
    // The steps before this reach 4.9 s, and this one 5.1 s, on either side of the end at 5 s: a
    // lifetime of 4 and the extra second.
    game.Step(0.2f);
    EXPECT_FALSE(hole);
}

// Guards.

TEST_F(BossSetsTest, HealerCrystalsHealEveryTwoSecondsAndTheNextWaveComesASecondLaterEachTime) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& healer = builder.Always<BossBrekableHealer>();
        healer.bossHealerBrekablePrefab = BossParts::HealerCrystal();
        healer.healerBreakablesSpawnPoints = {builder.Point("Left", {-1.5f, -1}), builder.Point("Right", {1.5f, -1})};
    });
    boss->BossInitiliaze();
    // Half the health is taken away so that the heals have room to show. The two crystals of a
    // wave together give back 0.02 of it at a time.
    boss->Hit(boss->BaseHealth() / 2, {});
    const auto share = [&] { return boss->CurrentHealth() / boss->BaseHealth(); };
    game.Step(1.1f);
    std::vector<Ref<BossHealerBrekable>> wave = Scenes::FindAll<BossHealerBrekable>();
    ASSERT_EQ(wave.size(), 2u);
    game.Step(2.1f);  // grown at 1.15 s, healed at 3.15 s
    EXPECT_NEAR(share(), 0.52f, 1e-4f);
    game.Step(2);
    EXPECT_NEAR(share(), 0.54f, 1e-4f);

    // The whole wave is shot down, and the field is then checked a tenth of a second before and
    // after the pause should end: at 5.9 and 6.1 s, then at 6.9 and 7.1 s. The new wave replaces
    // the old list, so the second round shoots the crystals that have just come.
    for (int pause : {6, 7}) {
        for (const Ref<BossHealerBrekable>& crystal : wave) crystal->HitByPercent(1);
        game.Step(static_cast<float>(pause) - 0.1f);
        EXPECT_TRUE(Scenes::FindAll<BossHealerBrekable>().empty()) << pause;
        game.Step(0.2f);
        wave = Scenes::FindAll<BossHealerBrekable>();
        EXPECT_EQ(wave.size(), 2u) << pause;
    }
}

TEST_F(BossSetsTest, ATubeHealsWhenFullAndEachFillTakesASecondLonger) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& tube = builder.Always<BossTubeHealer>();
        tube.healRate = 5;
        tube.healPercentage = 0.1f;
    });
    boss->BossInitiliaze();
    boss->Hit(boss->BaseHealth() / 2, {});
    const auto share = [&] { return boss->CurrentHealth() / boss->BaseHealth(); };
    std::vector<float> shares;
    // The fills last 5, 6 and 7 s and so end at 5, 11 and 18 s. The steps stop a tenth of a second
    // before and after each of them.
    for (float step : {4.9f, 0.2f, 5.8f, 0.2f, 6.8f, 0.2f}) {
        game.Step(step);
        shares.push_back(share());
    }
    EXPECT_THAT(shares, Pointwise(FloatNear(1e-4f),
                                  std::vector<float>{0.5f, 0.6f, 0.6f, 0.7f, 0.7f, 0.8f}));  // at 5, 11 and 18 s
    boss->Get<BossTubeHealer>()->Kill();
    // The next fill would last 8 s and end at 26 s. This wait runs to 28.1 s, so an unchanged
    // share shows that Kill stopped the tube.
    game.Step(10);
    EXPECT_NEAR(share(), 0.8f, 1e-4f);
}

TEST_F(BossSetsTest, TwoRingsOfBlockersGrowOneByOneAndAShotDownBlockerComesBackUnlessKilled) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        builder.Always<BossOrbitalShield>().bossDummyBrekablePrefab = Tallied(BossParts::Dummy());
    });
    boss->BossInitiliaze();
    // One blocker comes every tenth of a second, beginning at once: the fifteenth at 1.4 s and the
    // sixteenth at 1.5 s.
    game.Step(1.45f);
    EXPECT_EQ(Tally::made, 15);
    game.Step(0.1f);
    EXPECT_EQ(Tally::made, 16);
    // Tells the rings apart by distance from the boss alone. The 6 inner and 10 outer blockers
    // make up the 16 counted above.
    const auto blockersAt = [&](float radius) {
        return std::ranges::count_if(Scenes::FindAll<BossDummyBrekable>(), [&](const Ref<BossDummyBrekable>& blocker) {
            return std::abs(Distance(blocker->Position(), boss->Position()) - radius) < 1e-3f;
        });
    };
    EXPECT_EQ(blockersAt(2.5f), 6);
    EXPECT_EQ(blockersAt(4.5f), 10);

    // A blocker that is still growing takes no damage, so the last ones get time to finish before
    // one is shot.
    game.Step(0.2f);  // all grown
    Scenes::Find<BossDummyBrekable>()->HitByPercent(1);
    // The replacement is due 3 s after the loss: still 16 made at 2.9 s, and 17 at 3.1 s.
    game.Step(2.9f);
    EXPECT_EQ(Tally::made, 16);
    game.Step(0.2f);
    EXPECT_EQ(Tally::made, 17);

    game.Step(0.2f);
    Scenes::Find<BossDummyBrekable>()->HitByPercent(1);
    // Kill comes one second into the second three-second wait. The 3 s after it run past the time
    // when an eighteenth would have been made.
    game.Step(1);
    boss->Get<BossOrbitalShield>()->Kill();
    game.Step(3);
    EXPECT_EQ(Tally::made, 17);
    EXPECT_TRUE(Scenes::FindAll<BossDummyBrekable>().empty());
}

// Held sets.

TEST_F(BossSetsTest, ARowHangsAcrossTheFieldAndIsThrownAtThePlaneOneByOne) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& row = builder.Always<BossDownLabyrent>();
        row.bossDummyBrekablePrefab = BossParts::Dummy();
        row.shieldCount = 5;
        row.rotationDuration = 3;
    });
    boss->BossInitiliaze();
    const float left = ScreenPoint(0.15f, 0).x, right = ScreenPoint(0.85f, 0).x;
    std::vector<Ref<BossDummyBrekable>> row = Scenes::FindAll<BossDummyBrekable>();
    // The search promises no order, so the row is sorted from left to right to let the index stand
    // for the place.
    std::ranges::sort(row, {}, [](const Ref<BossDummyBrekable>& dummy) { return dummy->Position().x; });
    ASSERT_EQ(row.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Five dummies leave four gaps, so dividing by 4 puts the first and the last exactly on
        // the two ends.
        EXPECT_NEAR(row[i]->Position().x, left + (right - left) * static_cast<float>(i) / 4, 1e-4f);
        EXPECT_NEAR(row[i]->Position().y, ScreenPoint(0, 0.625f).y, 1e-4f);
    }
    row[1]->Object().Destroy();
    game.Step(3.3f);  // ready at 0.2 s, first throw 3 s later
    EXPECT_FALSE(row[0]->Held());
    EXPECT_LT(row[0]->rb->velocity.y, 0) << "at the plane, below";
    EXPECT_TRUE(row[2]->Held());
    // This reaches 4.3 s. The turn at 4.2 s belonged to the destroyed dummy and passes without a
    // throw, so the third one goes at 5.2 s, within the next step.
    game.Step(1);  // the shot-down one costs its second
    EXPECT_TRUE(row[2]->Held());
    game.Step(1);
    EXPECT_FALSE(row[2]->Held());
}

TEST_F(BossSetsTest, TwoArmsThrowInTurnAndAShotDownDummyLeavesItsTurnToTheNext) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& arms = builder.Always<BossWithTwoArm>();
        arms.bossDummyBrekablePrefab = BossParts::Dummy();
        arms.leftArm = builder.Point("LeftArm", {-1, 0});
        arms.rightArm = builder.Point("RightArm", {1, 0});
        arms.leftThrowPos = builder.Point("LeftHand", {-1.5f, -0.5f});
        arms.rightThrowPos = builder.Point("RightHand", {1.5f, -0.5f});
    });
    boss->BossInitiliaze();
    std::vector<Ref<BossDummyBrekable>> pair = Scenes::FindAll<BossDummyBrekable>();
    std::ranges::sort(pair, {}, [](const Ref<BossDummyBrekable>& dummy) { return dummy->Position().x; });
    ASSERT_EQ(pair.size(), 2u);
    // The pair is sorted by x, so this takes away the left dummy before its turn.
    pair[0]->Object().Destroy();
    SceneObject& leftArm = *boss->Object().FindChild("LeftArm");
    SceneObject& rightArm = *boss->Object().FindChild("RightArm");
    // Dummies and arms take their turns separately: the remaining right dummy is the first to be
    // thrown, yet it is the left arm that swings.
    game.Step(4.6f);  // counted from its creation: the right one is thrown at 4.5 s
    EXPECT_FALSE(pair[1]->Held());
    EXPECT_NE(leftArm.Angle(), 0) << "the left arm takes the first turn";
    EXPECT_EQ(rightArm.Angle(), 0);
    game.Step(1);
    EXPECT_NEAR(leftArm.Angle(), 0, 1e-3f) << "and swings back";
}

// Balls.

TEST_F(BossSetsTest, ANovaShootsItsBallsClockwiseFromStraightUpInGroupsWithALongPause) {
    Ref<Boss> boss = Place([](BossBuilder& builder) { builder.Always<BossScatter>(); });
    // The first group leaves within this call, so the balls read below are that one volley, before
    // any frame has moved them on.
    boss->BossInitiliaze();
    std::vector<float> clockwiseFromUp;
    for (const Ref<Brekable>& ball : Balls()) {
        const Vec2 velocity = ball->rb->velocity;
        EXPECT_NEAR(Length(Vec3(velocity)), 7, 1e-3f);
        // With x given before y, atan2 measures clockwise from straight up. Adding 360 and taking
        // the remainder turns the negative left half positive: straight left goes from -90 to 270.
        clockwiseFromUp.push_back(std::fmod(Round(glm::degrees(std::atan2(velocity.x, velocity.y))) + 360, 360));
    }
    std::ranges::sort(clockwiseFromUp);
    EXPECT_THAT(clockwiseFromUp, ElementsAre(0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330));
    // The first volley is already recorded as seen, so the list starts with the second group.
    // After the third, at 1 s, the pause is 8.5 s.
    EXPECT_THAT(TimesOfNewBalls(9.8f), ElementsAre(0.5f, 1, 9.5f));
}

TEST_F(BossSetsTest, WallsComeWithOneGapFromAboveOrCentredUnderTheBoss) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& wall = builder.Always<BossBrekableWall>();
        // Five lanes with one left open give the four balls expected in each falling row.
        wall.brekableXPoses = {-1.6f, -0.8f, 0, 0.8f, 1.6f};
        wall.fireDuration = 2;
        builder.Always<BossWallBuilder>();
    });
    boss->BossInitiliaze();
    std::vector<float> built;
    for (const Ref<Brekable>& ball : Balls()) {
        EXPECT_NEAR(ball->Position().y, boss->Position().y - 1, 1e-4f);
        built.push_back(ball->Position().x);
    }
    EXPECT_THAT(built, Pointwise(FloatNear(1e-4f), std::vector<float>{-1.5f, 0, 1.5f}));
    // Clears the balls built under the boss, leaving the field to the falling rows.
    for (const Ref<Brekable>& ball : Balls()) ball->Dispose();

    for (int row = 0; row < 3; ++row) {
        game.Step(row == 0 ? 2.1f : 2);
        std::vector<Ref<Brekable>> fallen = Balls();
        // A fresh row is still above the top edge a tenth of a second after it appears. Whatever
        // is lower came from elsewhere and is left out of the count.
        std::erase_if(fallen, [](const Ref<Brekable>& ball) { return ball->Position().y < Camera::kHalfHeight; });
        EXPECT_EQ(fallen.size(), 4u) << "row " << row;
        for (const Ref<Brekable>& ball : fallen) ball->Dispose();
    }
}

TEST_F(BossSetsTest, ArmDummiesThatSurviveTheHoldBurstAndThoseShotDownDoNot) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& arms = builder.Always<BossExplodeBehaviour>();
        arms.dummyBreakablePrefab = BossParts::Dummy();
        arms.explodeCount = 4;
        arms.leftArm = builder.Point("LeftArm", {-1.8f, -0.5f});
        arms.rightArm = builder.Point("RightArm", {1.8f, -0.5f});
        arms.rightArm->SetAngle(180);
    });
    boss->BossInitiliaze();
    game.Step(0.3f);
    std::vector<Ref<BossDummyBrekable>> held = Scenes::FindAll<BossDummyBrekable>();
    ASSERT_EQ(held.size(), 2u);
    held[0]->HitByPercent(1);  // not grown: it stands
    // Now half a second old, the dummy is grown, and the same blow that it withstood before brings
    // it down.
    game.Step(0.2f);
    held[0]->HitByPercent(1);
    game.Step(4.2f);  // the arms have swung at 4.25 s
    // One of the two was shot down, so a single burst of explodeCount balls is left: 4, not 8.
    EXPECT_EQ(Count(Balls()), 4);
    EXPECT_TRUE(Scenes::FindAll<BossDummyBrekable>().empty());

    // Removes the balls of the first burst, so that the empty field at the end speaks for the
    // second pair alone.
    for (const Ref<Brekable>& ball : Balls()) ball->Dispose();
    game.Step(2.8f);  // the next pair, 2.5 s later
    held = Scenes::FindAll<BossDummyBrekable>();
    ASSERT_EQ(held.size(), 2u);
    game.Step(0.2f);
    for (const Ref<BossDummyBrekable>& dummy : held) dummy->HitByPercent(1);
    // Longer than the 4.25 s after which the first pair's survivor had burst, so a burst of this
    // pair would have shown by now.
    game.Step(4.5f);
    EXPECT_TRUE(Balls().empty());
}

TEST_F(BossSetsTest, TheBossSendsABallForEveryThreeBulletsOfDamageButOneAtMostForAHit) {
    Ref<Boss> boss = Place([](BossBuilder& builder) { builder.Always<BossBrekableSpawnerOnHit>(); });
    boss->BossInitiliaze();
    // Read from the plane's own stat, so the test holds whatever damage the player starts with.
    const float bullet = PlaneLocator::Instance()->playerStatController->GetStat(StatType::DAMAGE);
    boss->Hit(bullet * 2, {});
    EXPECT_TRUE(Balls().empty());
    // Damage adds up across hits: two bullets' worth gave nothing, and this third one completes
    // the first share.
    boss->Hit(bullet, {});
    EXPECT_EQ(Count(Balls()), 1);
    // Ten bullets' worth covers three shares, yet the total rises only from 1 to 2, because a
    // single hit sends one ball at most.
    boss->Hit(bullet * 10, {});
    EXPECT_EQ(Count(Balls()), 2);
}

}  // namespace
