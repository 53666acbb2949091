/*
 * Runs bosses and their moves in a simulated level, stepping the game by frames or seconds and
 * checking what is left in the scene. Most tests build a boss with Place, adding the moves under
 * test, then either call BossInitiliaze to begin the whole fight or start one move's Execute by
 * hand. Small probe components record what the boss calls on them, through state held in shared
 * pointers so that it can be read after the boss is destroyed. Pooled balls are a recurring theme:
 * a ball is shot or disposed, taken out again as the same object, and must then be left alone by
 * the move that used it before.
 */
#include "bosses/boss.h"

#include <gmock/gmock.h>

#include <set>

#include "bosses/lasers/enemy_laser.h"
#include "bosses/moves/balls/boss_snake_shape_drop.h"
#include "bosses/moves/boss_mini_brekable_spawner.h"
#include "bosses/moves/boss_path_moves.h"
#include "bosses/moves/dashes/boss_dashes.h"
#include "bosses/moves/guards/boss_three_shield.h"
#include "bosses/moves/held/boss_held_sets.h"
#include "bosses/moves/lasers/boss_aimed_lasers.h"
#include "bosses/moves/lasers/boss_laser_bombs.h"
#include "bosses/moves/lasers/boss_laser_sprays.h"
#include "bosses/moves/move_steps.h"
#include "bosses/moves/patterns/boss_bullet_patterns.h"
#include "bosses/moves/specials/boss_mines.h"
#include "bosses/moves/specials/boss_reflecting_orbs.h"
#include "bosses/moves/specials/boss_sniper_turrets.h"
#include "bosses/moves/throwers/boss_projectile_throwers.h"
#include "bosses/projectiles/boss_crystals.h"
#include "bosses/warning/boss_warning_ui.h"
#include "content/bosses/boss_catalogue.h"
#include "content/bosses/boss_parts.h"
#include "content/bosses/hulls.h"
#include "core/economy/currency_drop_manager.h"
#include "core/pool/object_pooler.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/idle_motion.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "support/quiet_level_test.h"

namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Base of the probes that log their calls. The diary is shared by all probes of one test, so the
// order of the entries is the order of the calls across components.
struct Diarist : Component {
    std::string name;
    std::shared_ptr<Diary> diary;

    void Note(const char* event) { diary->push_back(name + " " + event); }
};

// Has no Execute, so when it is added as a step there is nothing to run and only its Kill can show
// up in the diary.
struct Parallel : Diarist, IBossBehaviour {
    void Initiliaze() override { Note("starts"); }
    void Kill() override { Note("killed"); }
};

// Logs its start but not its natural end; a test sees that end through the parallel behaviour that
// is killed along with the step.
struct OneSecondMove : Diarist, ISequentialBossBehaviour {
    Routine Execute(Ref<Boss> /*owner*/) override {
        Note("starts");
        co_await Seconds(1);
    }
    void Kill() override { Note("killed"); }
};

// Keeps a beam on, from the boss's routine or from one of its own.
struct BeamMove : Component, ISequentialBossBehaviour {
    // Shared so that a test can keep a copy and still read it once the boss and this component are
    // gone.
    std::shared_ptr<bool> beamOn = std::make_shared<bool>();
    bool onItsOwn = false;

    Routine Execute(Ref<Boss> /*owner*/) override {
        if (onItsOwn) {
            // The beam routine belongs to this component while the awaiting one belongs to the
            // boss, so a death has to end both. Awaiting the handle keeps the step running as long
            // as the beam does.
            const RoutineHandle beam = Start(KeepOn());
            co_await beam;
        } else {
            co_await KeepOn();
        }
    }
    void Kill() override { *beamOn = false; }

    Routine KeepOn() {
        // Sets the flag afresh each frame. A routine that outlives Kill therefore switches the
        // beam back on, and the test notices.
        while (true) {
            *beamOn = true;
            co_await NextFrame();
        }
    }
};

// A shield that a test can raise and lower, and also a listener that sums the damage the boss
// reports to it.
struct Guard : Component, IShieldable, IBossOnHitListener {
    bool up = true;
    float damageSeen = 0;

    bool ShieldActive() const override { return up; }
    void OnHit(float damage) override { damageSeen += damage; }
};

class BossTest : public QuietLevelTest {
protected:
    void SetUp() override { EnterLevel(); }

    // A boss that has not yet begun to fight.
    Ref<Boss> Place(std::function<void(BossBuilder&)> addMoves) {
        // The build function holds addMoves by reference, so the recipe must not be used after
        // Place returns.
        const Template recipe{"Sparring", [&](SceneObject& object) {
                                  BossBuilder boss(object);
                                  boss.Look(Hulls::Bat(), {});
                                  addMoves(boss);
                              }};
        Ref<Boss> boss = Instantiate(recipe, Vec3(1, 2.5f)).Get<Boss>();
        // Lets the new object live through a frame step before a test touches it; the fight itself
        // waits for BossInitiliaze.
        game.StepFrames();
        return boss;
    }

    void Name(Diarist& behaviour, std::string name) {
        behaviour.name = std::move(name);
        behaviour.diary = diary;
    }
    // Hands over the entries since the last call and empties the diary in place. The vector object
    // stays the same, so probes holding the pointer keep writing to it.
    Diary Entries() { return std::exchange(*diary, {}); }

    // Works for any spawner with a multiplier field. It also pins the timing: nothing at 1.9
    // seconds, then a first ball within the next 0.2. If none came, at(0) throws instead of
    // reading past the end.
    template <class BallSpawner>
    Ref<Brekable> FirstBallOf() {
        Ref<Boss> boss = Place([](BossBuilder& builder) { builder.Always<BallSpawner>().multiplier = 10; });
        boss->BossInitiliaze();
        game.Step(1.9f);
        EXPECT_TRUE(Balls().empty());
        game.StepUntil([] { return !Balls().empty(); }, 0.2f);
        return Balls().at(0);
    }

    std::shared_ptr<Diary> diary = std::make_shared<Diary>();
};

TEST(BossHealth, IsFifteenToFiftySecondsOfFire) {
    // The first argument is the wanted health and the second the fire per second, which sets the
    // limits. With 20 the floor is 15 * 20 = 300, so 200 is raised; with 10 the range is 150 to
    // 500, so 200 stands; with 3 the ceiling is 50 * 3 = 150, so 200 is cut.
    EXPECT_EQ(BossHealth(200, 20), 300);
    EXPECT_EQ(BossHealth(200, 10), 200);
    EXPECT_EQ(BossHealth(200, 3), 150);
}

TEST_F(BossTest, TakesHitsOnlyOnceArrivedAndUnshielded) {
    Ref<Boss> boss = Place([](BossBuilder& builder) { builder.Always<Guard>().up = false; });
    const float full = boss->BaseHealth();
    Guard& guard = *boss->Get<Guard>();
    // The first of three hits that must change nothing: one before the fight begins, one by
    // percentage with the guard down, and one plain hit with the guard up. A single comparison
    // with full health covers them all.
    boss->Hit(1, {});
    boss->BossInitiliaze();
    boss->HitByPercent(1);
    guard.up = true;
    boss->Hit(1, {});
    EXPECT_EQ(boss->CurrentHealth(), full);

    guard.up = false;
    StatOfPlane(StatType::BOSSEXTRADAMAGE) = 2;
    // An eighth of full health doubled by the stat is a quarter, which is also all that the
    // listener has seen: the hits that were refused never reached it. The return value is false
    // because the boss survives.
    EXPECT_FALSE(boss->Hit(full / 8, {}));
    EXPECT_FLOAT_EQ(guard.damageSeen, full / 4);
    game.StepFrames(1);  // the bar catches up before the frame is drawn
    EXPECT_FLOAT_EQ(Spawner().bossHealthSlider->Value(), 0.75f);
    // Heal takes a share of full health. From 0.75, adding 0.5 would give 1.25, so the result also
    // shows that healing stops at full.
    boss->Heal(0.5f);
    EXPECT_EQ(boss->CurrentHealth(), full);
}

TEST_F(BossTest, ABossTakesANewPlanesDamageAsItIsAndABonusOnBossesAddsToIt) {
    Ref<Boss> boss = Place([](BossBuilder&) {});
    boss->BossInitiliaze();
    const float full = boss->BaseHealth();
    boss->Hit(10, {});
    EXPECT_FLOAT_EQ(boss->CurrentHealth(), full - 10);
    // The stat is a factor that starts at 1, as the first hit of 10 took exactly 10. At 1.05 the
    // second takes 10.5, which makes 20.5 in all.
    StatOfPlane(StatType::BOSSEXTRADAMAGE) += 0.05f;  // the first node of the tree
    boss->Hit(10, {});
    EXPECT_FLOAT_EQ(boss->CurrentHealth(), full - 20.5f);
}

TEST_F(BossTest, DiesOnceAndPaysAfterTellingItsSpawner) {
    Ref<Boss> boss = Place([](BossBuilder&) {});
    std::vector<float> coinsAtDefeat;
    // Reads the coins paid so far at the moment of the defeat call. One entry of 0 proves both
    // that the event fires once and that it fires before the payout.
    boss->OnBossDefeated.Add(&Spawner(),
                             [&] { coinsAtDefeat.push_back(CurrencyDropManager::Instance()->spawnedCoinCurrency); });
    boss->BossInitiliaze();

    // Leaves a remainder of 0.0005, which must count as dead, so that rounding cannot keep a boss
    // alive with an empty bar. The next hit returns false because a boss that is already dead
    // cannot die again.
    EXPECT_TRUE(boss->Hit(boss->BaseHealth() - 0.0005f, {}));
    EXPECT_FALSE(boss->Hit(1, {}));
    EXPECT_THAT(coinsAtDefeat, ElementsAre(0));
    // Accepts 5 to 14 coins, since the payout varies.
    EXPECT_NEAR(CurrencyDropManager::Instance()->spawnedCoinCurrency, 9.5f, 4.5f);
    game.StepFrames();
    // A Ref tests false once its object is destroyed, so this checks that the boss is gone from
    // the scene and not merely dead.
    EXPECT_FALSE(boss);
    EXPECT_FALSE(Spawner().bossHealthSlider->Object().ActiveSelf());
}

TEST_F(BossTest, TheLevelsLastBossPaysItsCellButNoCoins) {
    ASSERT_TRUE(Spawner().CallBossNow(BossNamed("Vesper")));  // the only stage of the first level
    // Gives the boss time to arrive, because hits before that are ignored.
    game.Step(2);
    Spawner().currentBoss->Hit(1e30f, {});
    EXPECT_EQ(CurrencyDropManager::Instance()->spawnedBCCurrency, 1);
    EXPECT_EQ(CurrencyDropManager::Instance()->spawnedCoinCurrency, 0);
}

TEST_F(BossTest, PlaysItsStepsInOrderWithTheirParallels) {
    Ref<Boss> boss = Place([&](BossBuilder& builder) {
        Name(builder.Always<Parallel>(), "always");
        // One cycle lasts four seconds: one of waiting, one of the first move, one of waiting
        // after it, then one of the second move. The step without a move takes no time of its own.
        Name(builder.Step<OneSecondMove>({.waitBefore = 1, .waitAfter = 1}), "first");
        // Tied to the step added just before it: it starts ahead of that step's move and is killed
        // when the move ends, not when the wait after it ends.
        Name(builder.DuringStep<Parallel>(), "side");
        Name(builder.Step<Parallel>(), "no move");
        Name(builder.Step<OneSecondMove>(), "second");
    });
    boss->BossInitiliaze();
    // Events fall on whole seconds, so samples are taken half a second off them, at 0.5, 1.5 and
    // so on, where a frame more or less cannot change the outcome.
    game.Step(0.5f);
    // The entry for 4.5 seconds is empty because the cycle has begun again and the first step is
    // in its opening wait; at 5.5 its move and its parallel start anew.
    const Diary bySecond[] = {{"always starts"},
                              {"side starts", "first starts"},
                              {"side killed"},
                              {"second starts"},
                              {},
                              {"side starts", "first starts"}};
    for (const Diary& expected : bySecond) {
        EXPECT_EQ(Entries(), expected);
        game.Step(1);
    }

    // Throws away what was logged in the last second of the loop, so that only the entries caused
    // by the death remain.
    Entries();
    boss->Hit(1e9f, {});
    // Death calls Kill on everything, running or not: first the moves that can be executed, then
    // the plain behaviours, each group in the order it was added.
    EXPECT_THAT(Entries(),
                ElementsAre("first killed", "second killed", "always killed", "side killed", "no move killed"));
}

TEST_F(BossTest, ItsDeathStopsTheRunningMoveAtOnce) {
    for (bool onItsOwn : {false, true}) {
        Ref<Boss> boss = Place([&](BossBuilder& builder) { builder.Step<BeamMove>().onItsOwn = onItsOwn; });
        // Copied before the death, because the component cannot be reached through the boss
        // afterwards.
        const std::shared_ptr<bool> beamOn = boss->Get<BeamMove>()->beamOn;
        boss->BossInitiliaze();
        game.StepFrames(3);
        ASSERT_TRUE(*beamOn);

        boss->Hit(1e9f, {});
        // One more turn of a surviving beam loop would set the flag again, so several frames must
        // pass before it is read.
        game.StepFrames(3);
        EXPECT_FALSE(*beamOn) << (onItsOwn ? "on its own component" : "on the boss");
    }
}

TEST_F(BossTest, ThePlainSpawnerTossesBallsOfTheLevelsHealth) {
    Ref<Brekable> ball = FirstBallOf<BossMiniBrekableSpawner>();
    // The health is the level's base health times the multiplier of 10, with a spread of a quarter
    // either way: 7.5 to 12.5 times.
    EXPECT_NEAR(ball->baseHealth / Spawner().baseHealth, 10, 2.5f);
    // Compares sizes only, as the ball may be tossed to either side.
    EXPECT_EQ(glm::abs(ball->rb->velocity), Vec2(2, 2));
    EXPECT_TRUE(ball->velocityLock);
}

TEST_F(BossTest, RainFallsFreelyFromTheTopEdge) {
    Ref<Brekable> ball = FirstBallOf<BossRainDrop>();
    // The x is that of the boss, which Place puts at 1; the y is the top of the field and not the
    // boss's own height.
    EXPECT_EQ(ball->Position().Flat(), Vec2(1, 5));
    EXPECT_EQ(ball->rb->velocity, Vec2(0, -5));
    EXPECT_FALSE(ball->velocityLock);
}

// The field's edges are nearer than the 2.5 units either side that rain is drawn from: every drop, of any size, must
// fall whole between them, and the rain still covers the field from edge to edge.
TEST_F(BossTest, RainAtRandomPlacesFallsWholeWithinTheEdgesWhateverItsSize) {
    const Bounds field = Camera::Main()->View();
    for (BreakableSizeType size :
         {BreakableSizeType::SMALL, BreakableSizeType::MEDIUM, BreakableSizeType::BIG, BreakableSizeType::VERYBIG}) {
        SCOPED_TRACE(PoolTagOf(size));
        Ref<Boss> boss = Place([&](BossBuilder& builder) {
            auto& rain = builder.Always<BossRainDrop>();
            rain.randomPosX = true;
            rain.spawnRate = 0;  // a drop every frame
            rain.breakableSizeType = size;
        });
        boss->BossInitiliaze();
        std::set<const Brekable*> seen;
        // Start at the opposite edges, so that the first drop replaces both values.
        float left = field.max.x, right = field.min.x;
        for (int frame = 0; frame < 150; ++frame) {
            game.StepFrames();
            for (const Ref<Brekable>& drop : Balls()) {
                // Only the first sighting of an object counts, as near as possible to where it was
                // dropped. The set holds object pointers, so a pooled ball that comes out a second
                // time is not measured again.
                if (!seen.insert(drop.Get()).second) continue;  // where it first shows up
                const Bounds outline = drop->Get<Collider>()->WorldBounds();
                left = std::min(left, outline.min.x);
                right = std::max(right, outline.max.x);
            }
        }
        EXPECT_GT(Count(seen), 100);
        // The first two checks keep each outline inside the field, give or take rounding. The next
        // two demand that some drop came within 0.25 of each edge, which a range that is too
        // narrow would fail.
        EXPECT_GE(left, field.min.x - 1e-3f);
        EXPECT_LE(right, field.max.x + 1e-3f);
        EXPECT_LT(left, field.min.x + 0.25f);
        EXPECT_GT(right, field.max.x - 0.25f);
        // Clears the boss and its drops so that the next size starts on an empty field and its
        // measurements are its own.
        boss->Object().Destroy();
        for (const Ref<Brekable>& drop : Balls()) drop->Dispose();
        game.StepFrames();
    }
}

TEST_F(BossTest, AimedBallsFlyAtThePlane) {
    Ref<Brekable> ball = FirstBallOf<BossTowardsMiniBulletSpawner>();
    const Vec3 toPlane = PlaneLocator::Instance()->playerPlaneTransform->Position() - ball->Position();
    EXPECT_LT(AngleBetween(ball->rb->velocity, toPlane), 0.1f);
    EXPECT_NEAR(Length(ball->rb->velocity), 5, 1e-3);
}

TEST_F(BossTest, TheWarningReusesItsSlidesAndLeavesNoneBehind) {
    BossWarningUI& warning = *Spawner().bossIncomingWarningTransform;
    warning.Object().SetActive(true);
    // The second round is the one that shows reuse: slides left over from the first, or created
    // anew, would push the child count above the pool size.
    for (int round = 0; round < 2; ++round) {
        warning.StartAnimation();
        game.Step(2);
        EXPECT_GT(warning.slideParent->GetAllInChildren<Image>().size(), 5u);
        warning.EndAnimation();
        game.Step(0.2f);
        // This search skips inactive objects, so empty means hidden. The child count below
        // includes the hidden ones and shows that they were kept.
        EXPECT_TRUE(warning.slideParent->GetAllInChildren<Image>().empty());
        EXPECT_EQ(warning.slideParent->ChildCount(), warning.poolSize);
    }
}

TEST_F(BossTest, ThePlanesFireHurtsEveryBossOfTheCatalogue) {
    game.Touch({0.5f, 0.3f});
    game.StepFrames(2);
    game.Touch({0.5f, 0.05f});  // the plane well below the lowest shield
    // The boss of the previous turn has only been brought below 80% and may still be alive, so
    // CallBossNow has to accept a new boss at that point too.
    for (const Template& recipe : AllBosses()) {
        ASSERT_TRUE(Spawner().CallBossNow(recipe));
        Ref<Boss> boss = Spawner().currentBoss;
        EXPECT_TRUE(game.TryStepUntil([&] { return boss->CurrentHealth() < boss->BaseHealth() * 0.8f; }, 90))
            << recipe.name;
    }
}

// The moves.

std::vector<Ref<Brekable>> BallsFrom(std::string_view poolTag) {
    // Finds active balls only; those resting in a pool are left out. The tag then separates balls
    // of the same type that come from different pools.
    std::vector<Ref<Brekable>> balls = Scenes::FindAll<Brekable>();
    std::erase_if(balls, [&](const Ref<Brekable>& ball) { return ball->poolTag != poolTag; });
    return balls;
}

TEST_F(BossTest, ABombBurstsOnceAtItsMarkAndNotAtAllWhenShotDown) {
    // Throws a bomb of 100 health from the top of the field towards a mark at (0, 1), to burst
    // into the given number of balls.
    auto throwBomb = [&](int split) {
        Ref<BossBombBreakable> bomb = Instantiate(BossParts::Bomb(), Vec3(0, 3)).Get<BossBombBreakable>();
        bomb->ThrowBomb(100, {0, 1}, split);
        game.StepFrames();
        return bomb;
    };
    // The mark on the ground carries an IdleMotion, as other things in the level may, so the tests
    // compare with the count taken beforehand.
    const auto markers = [] { return Count(Scenes::FindAll<IdleMotion>()); };
    const int calm = markers();

    Ref<BossBombBreakable> shot = throwBomb(4);
    EXPECT_EQ(markers(), calm + 1);
    EXPECT_TRUE(shot->Hit(100, {}));
    game.Step(2);
    EXPECT_TRUE(Balls().empty());
    EXPECT_EQ(markers(), calm);

    Ref<BossBombBreakable> bomb = throwBomb(4);
    // Nobody shoots this one, so it disappears only by bursting at its mark.
    game.StepUntil([&] { return !bomb; });
    std::vector<float> angles;
    // Rounds to the nearest ten degrees and drops the sign: -90.3 becomes -9, then -90, then 90.
    // Dropping the sign also makes -180 and 180 the same, so four balls a quarter turn apart
    // always read 0, 90, 90, 180.
    for (const Ref<Brekable>& ball : Balls())
        angles.push_back(std::abs(10 * Round(AngleOf(Vec3(ball->rb->velocity)) / 10)));
    std::ranges::sort(angles);
    EXPECT_THAT(angles, ElementsAre(0, 90, 90, 180));
    EXPECT_EQ(markers(), calm);
}

TEST_F(BossTest, AShotDownTurretGoesBackToItsOwnPoolUnfrozenAndUnlined) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& turrets = builder.Step<BossSniperTurretsSequence>();
        turrets.turretCount = 3;
        turrets.aimDuration = 5;
    });
    boss->BossInitiliaze();
    game.Step(1);
    std::vector<Ref<Brekable>> turrets = BallsFrom(BossSniperTurretsSequence::turretPrefabTag);
    ASSERT_EQ(turrets.size(), 3u);
    EXPECT_TRUE(turrets[0]->rb->freezePosition);
    turrets[0]->HitByPercent(1);
    game.Step(0.5f);

    // Out again for somebody else: neither frozen nor lined, and the move's Kill leaves it alone.
    Ref<Brekable> reused = TakeBall(BossSniperTurretsSequence::turretPrefabTag, Vec3(0, -2), 10);
    // The pool must hand out the very object that was shot, or the checks that follow would look
    // at a ball the move never touched.
    ASSERT_EQ(&reused->Object(), &turrets[0]->Object());
    EXPECT_FALSE(reused->rb->freezePosition);
    const Ref<LineRenderer> line = reused->Object().GetInChildren<LineRenderer>(Include::Inactive);
    EXPECT_TRUE(!line || !line->IsLive());
    // The move still owns the other two turrets and must remove them, but it has to have forgotten
    // the first, which now belongs to someone else.
    boss->Get<BossSniperTurretsSequence>()->Kill();
    game.StepFrames();
    EXPECT_THAT(BallsFrom(BossSniperTurretsSequence::turretPrefabTag), ElementsAre(reused));
    EXPECT_TRUE(BallsFrom(PoolTagOf(BreakableSizeType::MEDIUM)).empty());
}

TEST_F(BossTest, AFanTimesOutOnlyItsOwnLifeOfABall) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& fan = builder.Step<BossFanFire>();
        fan.projectileCount = 1;
        fan.waveCount = 1;
        fan.travelDistance = 10;
        fan.bulletSpeed = 5;
    });
    // Runs this one move directly, without BossInitiliaze, so nothing else of the fight
    // interferes.
    boss->Start(boss->Get<BossFanFire>()->Execute(boss));
    game.StepFrames(2);
    ASSERT_EQ(Balls().size(), 1u);
    Ref<Brekable> ball = Balls()[0];
    ball->Dispose();
    game.StepFrames();
    // The same object begins a second life here while the fan's timer for its first life is still
    // running.
    Ref<Brekable> reused = TakeBall(BreakableSizeType::SMALL, Vec3(0, -2), 10);
    ASSERT_EQ(&reused->Object(), &ball->Object());
    // Holds the ball in place, so that it cannot vanish by leaving the field and be mistaken for
    // one that was timed out.
    reused->rb->freezePosition = true;
    // The fan's own ball would last 10 / 5 = 2 seconds, so by 2.5 its timer has run out.
    game.Step(2.5f);
    EXPECT_TRUE(reused->Object().ActiveSelf());
}

// What a move may have changed on a ball, and whether something still tweens it.
auto PooledState(const Brekable& ball) {
    // The scale comes first because a test later reads it by its index; keep it there when adding
    // fields.
    return std::tuple(ball.Object().LocalScale().x, ball.rb->type, ball.rb->gravityScale, ball.rb->linearDamping,
                      ball.rb->freezePosition, ball.velocityLock, Tweens::IsTweening(ball.Object()));
}

TEST_F(BossTest, AShotDownMineShrapnelOrOrbComesBackAsItsPoolHadItAndIsLeftAloneByTheMove) {
    struct Case {
        const char* what;
        std::string poolTag;
        std::function<void(BossBuilder&)> addMove;
        // Seconds from the start of the move until the wanted ball is out and in the state to be
        // shot.
        float shootAfter;
    };
    const Case cases[] = {
        {"a mine in flight", PoolTagOf(BreakableSizeType::BIG),
         [](BossBuilder& boss) {
             auto& mines = boss.Step<BossClusterMinesSequence>();
             mines.mineCount = 1;
             mines.warningDuration = 1;
         },
         0.1f},
        {"a piece of shrapnel", PoolTagOf(BreakableSizeType::SMALL),
         [](BossBuilder& boss) {
             auto& mines = boss.Step<BossClusterMinesSequence>();
             mines.mineCount = 1;
             mines.warningDuration = 0.1f;
             mines.gravityMultiplier = 0.2f;
         },
         1.5f},
        {"an orb", BossReflectingOrbsSequence::specialOrbTag,
         [](BossBuilder& boss) {
             auto& orbs = boss.Step<BossReflectingOrbsSequence>();
             orbs.orbCount = 1;
             orbs.duration = 2;
         },
         0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes a ball straight from the pool to learn its untouched state, then puts it back for
        // the move to use.
        Ref<Brekable> fresh = TakeBall(c.poolTag, {}, 1);
        const auto asThePoolHasIt = PooledState(*fresh);
        fresh->Dispose();

        Ref<Boss> boss = Place(c.addMove);
        for (Component* move : boss->Object().Components()) {
            // The cases use different move types, so the move is found by its interface and
            // started by hand.
            if (auto* step = dynamic_cast<ISequentialBossBehaviour*>(move)) boss->Start(step->Execute(boss));
        }
        game.Step(c.shootAfter);
        std::vector<Ref<Brekable>> out = BallsFrom(c.poolTag);
        ASSERT_FALSE(out.empty());
        Ref<Brekable> shot = out[0];
        // The move must have changed something on the ball by now; otherwise finding the pool's
        // state again later would prove nothing.
        ASSERT_NE(PooledState(*shot), asThePoolHasIt);
        shot->HitByPercent(1);
        game.StepFrames(6);

        Ref<Brekable> reused = TakeBall(c.poolTag, Vec3(0, -2), 10);
        ASSERT_EQ(&reused->Object(), &shot->Object());
        EXPECT_EQ(PooledState(*reused), asThePoolHasIt);
        // Has to come after the comparison, because freezePosition is part of the compared state.
        // It keeps the ball in the field for the seconds that follow.
        reused->rb->freezePosition = true;
        game.Step(3);  // the mine's burst and the orbs' shrink are due, for the ball that was theirs
        EXPECT_TRUE(reused->Object().ActiveSelf());
        EXPECT_FLOAT_EQ(reused->Object().LocalScale().x, std::get<0>(asThePoolHasIt));
        reused->Dispose();
        boss->Object().Destroy();
        game.StepFrames();
    }
}

TEST_F(BossTest, ADashVeersOffShowsItsPathAndEndsWhereItBeganUpright) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& dash = builder.Step<BossDashBehaviour>();
        dash.warningLine = BossParts::AddWarningLine(builder.Object(), "DashPath").Get<LineRenderer>();
    });
    BossDashBehaviour& dash = *boss->Get<BossDashBehaviour>();
    const Vec3 start = boss->Position();
    const Vec3 plane = PlayerPosition();
    // The allowed number of points is 2 plus the bounces plus one, never below 2: for -1, 0 and 3
    // that gives 2, 3 and 6.
    for (int bounces : {-1, 0, 3}) {
        SCOPED_TRACE(bounces);
        dash.maxBouncesAfterAim = bounces;
        // The direction is drawn at random, so several paths are built for each setting.
        for (int draw = 0; draw < 6; ++draw) {
            const std::vector<Vec3> path = dash.BuildTwoPhasePath(plane);
            ASSERT_GE(path.size(), 2u);
            // The angle between the straight line to the plane and the first leg. Its sign is
            // dropped because the dash may veer to either side.
            const float veer = std::abs(DeltaAngle(AngleOf(plane - start), AngleOf(path[1] - start)));
            EXPECT_GE(veer, 30 - 1e-3f);
            EXPECT_LE(veer, 60 + 1e-3f);
            EXPECT_LT(Distance(start, path[1]), dash.firstLegMaxDistance);  // it stops at an edge of the field
            EXPECT_LE(path.size(), static_cast<size_t>(2 + std::max(bounces + 1, 0)));
            EXPECT_LE(BossDashBehaviour::ComputePathLength(path), dash.maxTotalDistance + 1e-3f);
        }
    }

    dash.maxTotalDistance = 12;
    const RoutineHandle move = boss->Start(dash.Execute(boss));
    // The path is shown once the shake is over, so the line is looked at just after that.
    game.Step(dash.shakeDuration + 0.1f);
    ASSERT_TRUE(dash.warningLine->IsLive());
    EXPECT_EQ(dash.warningLine->points.back(), start);
    // The handle tests false once its routine has finished.
    ASSERT_TRUE(game.TryStepUntil([&] { return !move; }, 5));
    EXPECT_LT(Distance(boss->Position(), start), 1e-3f);
    // DeltaAngle takes care of whole turns: a boss that ends at 360 degrees is as upright as one
    // at 0.
    EXPECT_NEAR(DeltaAngle(boss->Object().Angle(), 0), 0, 0.5f);
    EXPECT_FALSE(dash.warningLine->IsLive());
}

TEST_F(BossTest, APhantomFadesWhollyCannotBeHitMeanwhileAndIsWholeAgainAtHomeOnceKilled) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& phantom = builder.Step<BossPhantomDashSequence>();
        phantom.bulletPrefab = BossParts::FastBullet();
    });
    BossPhantomDashSequence& phantom = *boss->Get<BossPhantomDashSequence>();
    const Vec3 home = boss->Position();
    // Inactive sprites are included, since a part that is hidden now would otherwise miss the fade
    // unnoticed.
    const auto sprites = boss->Object().GetAllInChildren<SpriteRenderer>(Include::Inactive);  // its eyelids too
    const auto opacityIs = [&](float alpha) {
        return std::ranges::all_of(
            sprites, [&](const Ref<SpriteRenderer>& sprite) { return std::abs(sprite->color.a - alpha) < 0.01f; });
    };
    const Ref<Collider> outline = boss->Get<Collider>();
    boss->Start(phantom.Execute(boss));
    ASSERT_TRUE(game.TryStepUntil([&] { return opacityIs(0); }, 2 * phantom.fadeDuration));
    EXPECT_FALSE(outline->IsEnabled());

    // Half a fade later the boss is partly visible but must still have its collider off.
    game.Step(phantom.fadeDuration / 2);  // shown again somewhere near the plane, fading in
    EXPECT_FALSE(outline->IsEnabled());
    EXPECT_GT(Distance(boss->Position(), home), 0.5f);
    // The routine is stopped in mid-fade first, so that position, opacity and collider can only be
    // restored by Kill.
    boss->StopAllRoutines();
    phantom.Kill();
    game.StepFrames(3);
    EXPECT_TRUE(outline->IsEnabled());
    EXPECT_EQ(boss->Position(), home);
    EXPECT_TRUE(opacityIs(1));
}

TEST_F(BossTest, TheSnakeDropsThirteenPairsAPauseApartAtTheLevelsHealth) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& snake = builder.Step<BossSnakeShapeDropBrekableBehaviour>();
        snake.speed = 1;
        snake.repatCount = 4;
        snake.spawnRate = 10;
        snake.horizontalDistance = 0.5f;
        snake.healthMultiplier = 1;
        snake.verticalSpeed = 2;
    });
    boss->Start(boss->Get<BossSnakeShapeDropBrekableBehaviour>()->Execute(boss));
    const auto dropped = [] { return Count(BallsFrom(PoolTagOf(BreakableSizeType::SMALL))); };
    // Thirteen pairs make 26 balls. The count must then hold for 0.6 seconds and have grown by
    // 0.9, which places the pause between two drops of the snake.
    ASSERT_TRUE(game.TryStepUntil([&] { return dropped() == 26; }, 3));
    game.Step(0.6f);
    EXPECT_EQ(dropped(), 26);
    game.Step(0.3f);
    EXPECT_GT(dropped(), 26);

    const float levelHealth = Spawner().currentHealth;
    for (const Ref<Brekable>& ball : BallsFrom(PoolTagOf(BreakableSizeType::SMALL))) {
        // A spread of a quarter around the level's health, but never below 1: at a level health of
        // 1 the range is 1 to 1.25, and at 0.5 both bounds are 1.
        EXPECT_GE(ball->baseHealth, std::max(1.0f, 0.75f * levelHealth) - 1e-3f);
        EXPECT_LE(ball->baseHealth, std::max(1.0f, 1.25f * levelHealth) + 1e-3f);
        EXPECT_EQ(ball->rb->velocity.x, 0);  // they fall straight, and freely
        EXPECT_FALSE(ball->velocityLock);
    }
}

TEST_F(BossTest, KilledMidCycleTheLaserFiresAgainOnItsNextStep) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& laser = builder.Always<BossLaser>();
        laser.laserCount = 1;
        laser.lineRenderers = {BossParts::AddWarningLine(builder.Object(), "Aim").Get<LineRenderer>()};
        laser.lineRenderers[0]->points = {{}, {}};
        laser.laserFirePoints = {builder.Point("AimPoint", {})};
        laser.lasers = {BossParts::AddBeam(builder.Object(), "Beam", {}).Get<EnemyLaser>()};
    });
    BossLaser& laser = *boss->Get<BossLaser>();
    const auto firing = [&] { return laser.lasers[0]->Object().ActiveSelf(); };
    laser.Initiliaze();
    game.Step(1.2f);  // locked, its fire step due
    // Killed between locking and firing: the pending shot must not come, and nothing of the broken
    // cycle may block the one started next.
    laser.Kill();
    game.Step(1);
    EXPECT_FALSE(firing());
    laser.Initiliaze();
    EXPECT_TRUE(game.TryStepUntil(firing, 3));
}

TEST_F(BossTest, OutsideTheCampaignAnUntunedBomberStillThrowsBombsThatCanBeHit) {
    GameManager::Instance()->gameType = GameType::VOVAZUVPROTOCOL;
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& bombs = builder.Always<BossBombThrower>();
        // No health is set on purpose; the thrower has to find a positive value by itself in this
        // game type.
        bombs.splitBombPrefab = BossParts::Bomb();
        bombs.firstShotFireRate = 0.5f;
    });
    boss->Get<BossBombThrower>()->Initiliaze();
    game.Step(0.7f);
    Ref<BossBombBreakable> bomb = Scenes::Find<BossBombBreakable>();
    ASSERT_TRUE(bomb);
    EXPECT_GT(bomb->baseHealth, 0);
    // A hit of exactly its health must destroy the bomb, which shows that the value is really in
    // use.
    EXPECT_TRUE(bomb->Hit(bomb->baseHealth, {}));
}

TEST_F(BossTest, ABossThatDiesWhileThrowingLeavesNoUnarmedLaserBomb) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& bombs = builder.Step<BossLaserBombBehaviourSequence>();
        bombs.bossLaserBombPrefab = BossParts::LaserBomb(4);
        bombs.bombCount = 4;
    });
    boss->BossInitiliaze();
    // Early enough that some of the four bombs are out while the boss is still busy throwing.
    game.Step(0.6f);
    ASSERT_FALSE(Scenes::FindAll<BossLaserBomb>().empty());
    boss->Hit(1e30f, {});
    game.StepFrames(2);
    EXPECT_TRUE(Scenes::FindAll<BossLaserBomb>().empty());
}

TEST_F(BossTest, SpiralObstaclesThatLeaveTheFieldGoBackToTheirPool) {
    Ref<Boss> boss = Place([](BossBuilder& builder) { builder.Step<BossSpiralLaserSequence>(); });
    boss->BossInitiliaze();
    game.Step(2);
    EXPECT_GT(Scenes::FindAll<LaserBrekableProjectile>().size(), 10u);
    // Death ends the supply, while the obstacles already flying go on until they leave the field.
    boss->Hit(1e30f, {});
    game.Step(6);
    EXPECT_TRUE(Scenes::FindAll<LaserBrekableProjectile>().empty());
    EXPECT_GT(Scenes::FindAll<LaserBrekableProjectile>(Include::Inactive).size(), 10u);  // kept, not destroyed
}

TEST_F(BossTest, ThrownDummiesAndPomegranatesAreTakenAwayOnceWellOutsideTheField) {
    const auto make = [](const Template& recipe, Vec3 at) { return Instantiate(recipe, at).Get<BossProjectile>(); };
    // A ring about a boss that is still moving in hangs above the field: it must stay.
    Ref<BossDummyBrekable> held = make(BossParts::Dummy(), {0, 8}).As<BossDummyBrekable>();
    held->SetHealth(10);
    std::vector<Ref<BossProjectile>> thrown;
    // One dummy for each side of the field, so that each edge is tried.
    for (const Vec2& velocity : {Vec2(0, 6), Vec2(4, 0), Vec2(-4, 0), Vec2(0, -6)}) {
        Ref<BossDummyBrekable> dummy = make(BossParts::Dummy(), {0, 2}).As<BossDummyBrekable>();
        dummy->SetHealth(10);
        dummy->Init();
        dummy->Throw(velocity);
        thrown.push_back(dummy);
    }
    Ref<BossPomegranateBrekable> fruit = make(BossParts::Pomegranate(), {0, 2}).As<BossPomegranateBrekable>();
    fruit->SetHealth(10);
    fruit->rb->velocity = {3, 0};
    thrown.push_back(fruit);

    game.Step(1);
    for (const Ref<BossProjectile>& projectile : thrown) EXPECT_TRUE(projectile) << "still in the field";
    game.Step(5);
    // These are destroyed and not pooled, hence the Refs turn false.
    for (const Ref<BossProjectile>& projectile : thrown) EXPECT_FALSE(projectile);
    EXPECT_TRUE(held);
    EXPECT_TRUE(Balls().empty()) << "taken away without bursting";
}

TEST_F(BossTest, ShieldCrystalsGuardTheBossAndEachSpraysFifteenBalls) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& shield = builder.Always<BossThreeShield>();
        shield.bossShieldBrekablePrefab = BossParts::ShieldCrystal();
        shield.shieldCount = 2;
    });
    boss->BossInitiliaze();
    game.Step(0.5f);
    std::vector<Ref<BossShieldProjectile>> crystals = Scenes::FindAll<BossShieldProjectile>();
    ASSERT_EQ(crystals.size(), 2u);
    // A value of 1 takes the whole health, so the crystal breaks at once and sprays its 15 balls.
    crystals[0]->HitByPercent(1);
    EXPECT_EQ(Balls().size(), 15u);
    // One crystal is still standing, and that is enough to shield the boss completely.
    EXPECT_FALSE(boss->Hit(1, {}));
    EXPECT_EQ(boss->CurrentHealth(), boss->BaseHealth());
    crystals[1]->HitByPercent(1);
    EXPECT_EQ(Balls().size(), 30u);
    boss->Hit(1, {});
    EXPECT_LT(boss->CurrentHealth(), boss->BaseHealth());
}

TEST_F(BossTest, TheRevolverHangsItsFirstDummyBelowAndTurnsASixthAfterEachShot) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& revolver = builder.Always<BossRevolver>();
        revolver.rotationParent = builder.Point("Cylinder", {});
        revolver.bossDummyBrekablePrefab = BossParts::Dummy();
        revolver.rotationDuration = 3;
    });
    boss->BossInitiliaze();
    SceneObject& cylinder = *boss->Object().FindChild("Cylinder");
    const std::vector<Ref<BossDummyBrekable>> dummies = Scenes::FindAll<BossDummyBrekable>();
    ASSERT_EQ(dummies.size(), 6u);
    // An angle of -90 degrees is straight below the boss.
    EXPECT_NEAR(AngleOf(dummies[0]->Position() - boss->Position()), -90, 0.01f);
    const float before = cylinder.Angle();
    game.StepUntil([&] { return !dummies[0]->Held(); }, 8);
    game.Step(0.9f);
    // A sixth of 360 degrees is 60, and the minus sign gives the direction of the turn. DeltaAngle
    // keeps the result right when the angle wraps round.
    EXPECT_NEAR(DeltaAngle(before, cylinder.Angle()), -60, 0.5f);
}

// Counts the dummies that a set makes.
struct Tally : Component {
    // One count for all instances, so dummies already thrown and destroyed stay counted. It
    // outlives a test and must be reset before use.
    static inline int made = 0;
    void OnCreated() override { ++made; }
};

TEST_F(BossTest, ARingWhoseCountdownEndsWhileItGrowsIsThrownOnceAndReplacedOnce) {
    Tally::made = 0;
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& ring = builder.Always<BossShieldBreakable>();
        // Builds an ordinary dummy and adds the counter to it, so the ring behaves as usual.
        ring.bossDummyBrekablePrefab = {"TalliedDummy", [](SceneObject& object) {
                                            BossParts::Dummy().build(object);
                                            object.Add<Tally>();
                                        }};
        ring.shieldCount = 6;
    });
    // Set before the fight begins, so the countdown is already over while the ring is still
    // growing.
    boss->Get<BossShieldBreakable>()->rotationDuration = -1;  // thrown as soon as it begins to grow
    boss->BossInitiliaze();
    game.Step(1);
    EXPECT_EQ(Tally::made, 6);
    game.Step(4.6f);
    // Exactly one more ring of six: a second throw of the same ring would bring a further
    // replacement and a higher count.
    EXPECT_EQ(Tally::made, 12);
}

}  // namespace

// The path is left in the field at the first run, and must still be found by the second, which runs it back.
TEST_F(BossTest, AnOrderedPathRunsThereAndBackAgainAndAgain) {
    const Vec3 start{-1, 2}, end{1, 2};
    Ref<Boss> boss = Place([&](BossBuilder& builder) {
        builder.Path({start, {0, 1}, end});
        builder.Step<BossFollowPathBehaviourOrderedSequence>().speed = 4;
    });
    boss->BossInitiliaze();
    for (int run = 0; run < 3; ++run) {
        // Even runs go to the end and odd runs back to the start, so the three runs are there,
        // back and there again.
        const Vec3 next = run % 2 == 0 ? end : start;
        ASSERT_TRUE(game.TryStepUntil([&] { return Distance(boss->Position(), next) < 1e-3f; }, 5)) << "run " << run;
        game.Step(0.2f);
    }
}
