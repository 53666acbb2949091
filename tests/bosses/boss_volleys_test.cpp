// Arcs, rings, shockwaves, sniper shots and the machine gun: where their bullets go, and what a Kill leaves of them.

#include <gmock/gmock.h>

#include "bosses/boss.h"
#include "bosses/moves/move_steps.h"
#include "bosses/moves/patterns/boss_bullet_patterns.h"
#include "bosses/moves/patterns/boss_waves.h"
#include "content/bosses/boss_builder.h"
#include "content/bosses/hulls.h"
#include "engine/math/numbers.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "support/quiet_level_test.h"

namespace {

using testing::ElementsAreArray;
using testing::FloatNear;
using testing::Pointwise;

// A bullet that the test can find.
struct Shot : Component {};

// The bare shot has no Body, so it stays where a move leaves it unless the move itself shifts it;
// angles and positions can be read off its transform.
const Template kShot{"Shot", [](SceneObject& object) { object.Add<Shot>(); }};
// The Body is there for the machine gun test, which reads the velocity the gun gave each bullet.
const Template kFlyingShot{"FlyingShot", [](SceneObject& object) {
                               object.Add<Shot>();
                               object.Add<Body>().type = BodyType::Kinematic;
                           }};

std::vector<Ref<Shot>> Shots() {
    return Scenes::FindAll<Shot>();
}

// The angles of the bullets in the field, from 0 to 360, in ascending order.
std::vector<float> ShotAngles() {
    std::vector<float> angles;
    // The small shift keeps a bullet at 0 degrees first in the list. An angle of -0.0001 would
    // otherwise wrap to 359.9999 and sort last, while here it becomes 0.0009, does not wrap, and
    // returns to -0.0001.
    for (const Ref<Shot>& shot : Shots()) angles.push_back(Repeat(shot->Object().Angle() + 1e-3f, 360) - 1e-3f);
    std::ranges::sort(angles);
    return angles;
}

// From 0 to 360.
float Heading(Vec3 direction) {
    return Repeat(AngleOf(direction), 360);
}

class BossVolleysTest : public QuietLevelTest {
protected:
    void SetUp() override { EnterLevel(); }

    static constexpr Vec3 kBossAt{1, 2.5f};

    // The moves are added inside the template's build function, next to the look, so the boss is
    // complete before its first frames run. No move is started here; the test does that with Play,
    // Start or BossInitiliaze.
    Ref<Boss> Place(std::function<void(BossBuilder&)> addMoves) {
        const Template recipe{"Sparring", [&](SceneObject& object) {
                                  BossBuilder boss(object);
                                  boss.Look(Hulls::Bat(), {});
                                  addMoves(boss);
                              }};
        Ref<Boss> boss = Instantiate(recipe, kBossAt).Get<Boss>();
        game.StepFrames();
        return boss;
    }

    // Plays the boss's only step once, outside its sequence.
    template <class Move>
    Move& Play(Ref<Boss> boss) {
        // The step must already be on the boss, because the result of Get is dereferenced
        // unchecked. The returned reference lets the test call Kill on the very step that is
        // running.
        Move& move = *boss->Get<Move>();
        boss->Start(move.Execute(boss));
        return move;
    }

    SceneObject& Marker(Vec3 at) {
        return Instantiate(Template{"Marker", [](SceneObject&) {}}, at);
    }
};

// Each case builds its own boss and marker, plays the move through one call to StepFrames and
// compares the sorted angles of all shots in the scene.
TEST_F(BossVolleysTest, ArcsAndRingsFireWhereTheirCountsAndAnglesSay) {
    struct Case {
        const char* what;
        std::function<void(BossBuilder&, SceneObject& below)> add;
        // In ascending order, because Pointwise compares them one by one with the sorted result of
        // ShotAngles.
        std::vector<float> angles;
    };
    // The arc angle is left at its default, and the cases show it to be 60 degrees: with the
    // marker straight below, the aim is 270, and three bullets go to 270 - 30, 270 and 270 + 30. A
    // lone bullet takes the first of these places, 240.
    const auto arc = [](int bullets, int volleys, bool onTheBoss = false) {
        return [=](BossBuilder& boss, SceneObject& below) {
            auto& move = boss.Step<BossPatternArc>();
            move.bulletPrefab = kShot;
            move.bulletCount = bullets;
            move.spawnCount = volleys;
            // Without a pause between them, both volleys are out before the angles are read, so
            // each angle of the second case is listed twice.
            move.spawnIntervalTime = 0;
            // With the boss as its own target there is no direction to aim along; the aim then
            // counts as 0 degrees and the arc spans 330 to 30.
            move.target = onTheBoss ? Ref(boss.Object()) : Ref(below);
        };
    };
    // Both counts are floats and are rounded, with halves going to the even number: 2.5 rings give
    // 2, 3.5 give 4 and 0.5 gives none. Bullets have a minimum of one, so 0.4 still fires one per
    // ring. Each ring is turned by a further step, so two rings of four with a turn of 15 give 0,
    // 90, 180, 270 and the same plus 15.
    const auto rings = [](float count, float bullets, float turn) {
        return [=](BossBuilder& boss, SceneObject&) {
            auto& move = boss.Step<BossRadialPatternSpawner>();
            move.bulletPrefab = kShot;
            move.spawnCount = count;
            move.bulletCount = bullets;
            move.phaseIncreaseAmount = turn;
            move.spawnIntervalTime = 0;
        };
    };
    for (const Case& c : {
             Case{"an arc of one bullet flies at the aim less half the arc", arc(1, 1), {240}},
             Case{"an arc of three, twice, in one frame", arc(3, 2), {240, 240, 270, 270, 300, 300}},
             Case{"an arc on its target is centred on 0 degrees", arc(3, 1, true), {0, 30, 330}},
             Case{"no volley at all", arc(3, 0), {}},
             Case{"2.5 rings are two", rings(2.5f, 4, 15), {0, 15, 90, 105, 180, 195, 270, 285}},
             Case{"3.5 rings are four, and 0.4 bullets one", rings(3.5f, 0.4f, 10), {0, 10, 20, 30}},
             Case{"half a ring is none", rings(0.5f, 6, 15), {}},
         }) {
        SCOPED_TRACE(c.what);
        SceneObject& below = Marker(kBossAt + Vec3(0, -5));
        Ref<Boss> boss = Place([&](BossBuilder& builder) { c.add(builder, below); });
        // Arcs and rings are different types, so the step is fetched by the interface they share
        // instead of through Play, which needs the concrete type.
        Ref<ISequentialBossBehaviour> move = boss->Object().Get<ISequentialBossBehaviour>();
        boss->Start(move->Execute(boss));
        game.StepFrames();
        EXPECT_THAT(ShotAngles(), Pointwise(FloatNear(0.01f), c.angles));
        boss->Object().Destroy();
        below.Destroy();
        // ShotAngles searches the whole scene, so a shot left over from this case would be counted
        // in the next one.
        for (const Ref<Shot>& shot : Shots()) shot->Object().Destroy();
        game.StepFrames();
    }
}

TEST_F(BossVolleysTest, AnArcAimedOnceKeepsItsFirstDirectionAndItsKillTakesItsBullets) {
    SceneObject& target = Marker(kBossAt + Vec3(0, -5));
    Ref<Boss> boss = Place([&](BossBuilder& builder) {
        auto& arc = builder.Step<BossPatternArc>();
        arc.bulletPrefab = kShot;
        arc.bulletCount = 1;
        // Without this the single bullet would leave at the aim less half the arc, not along the
        // aim itself.
        arc.arcAngleDeg = 0;
        arc.spawnCount = 3;
        arc.spawnIntervalTime = 0.3f;
        arc.aimAtTargetEveryVolley = false;
        arc.target = target;
    });
    BossPatternArc& arc = Play<BossPatternArc>(boss);
    game.StepFrames();
    target.SetPosition(kBossAt + Vec3(5, 0));  // now off to the right
    // Three volleys 0.3 s apart need 0.6 s, so all of them are out by now, two of them after the
    // target moved.
    game.Step(0.7f);
    EXPECT_THAT(ShotAngles(), ElementsAreArray({270.0f, 270.0f, 270.0f}));

    arc.Kill();
    game.StepFrames();
    EXPECT_TRUE(Shots().empty());
    // A new run takes its aim afresh: the target is now level with the boss on its right, which is
    // 0 degrees. Only the first volley has had time to fire.
    Play<BossPatternArc>(boss);
    game.StepFrames();
    EXPECT_THAT(ShotAngles(), Pointwise(FloatNear(0.01f), std::vector<float>{0}));
}

TEST_F(BossVolleysTest, ShockwavesNeverRepeatADirectionRideWithTheBossThenFlyOutAndGoWithItsKill) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& waves = builder.Always<BossShockwaveBehaviour>();
        waves.shockwaveBulletPrefab = kShot;
        waves.bulletsPerWave = 12;
        // All twelve bullets appear together, so a single look at the boss's children finds the
        // whole wave.
        waves.betweenBulletsDelay = 0;
        waves.preFireDelay = 0.3f;
        // The bullets must outlast their flight, or there would be nothing left to measure at its
        // end.
        waves.destroyOnComplete = false;
        waves.travelDistance = 2;
        // Long enough that no second wave mixes with the first during the test.
        waves.coolDown = 100;
    });
    boss->BossInitiliaze();
    game.StepFrames();
    // While they wait out preFireDelay the bullets are children of the boss, which is also what
    // carries them along when it moves.
    std::vector<Ref<Shot>> wave = boss->Object().GetAllInChildren<Shot>();
    ASSERT_EQ(wave.size(), 12u);
    for (size_t i = 0; i < wave.size(); ++i) {
        const float angle = Heading(wave[i]->Object().Up());
        // Straight down, or 25 degrees to either side of it.
        EXPECT_THAT(angle, testing::AnyOf(FloatNear(245, 0.01f), FloatNear(270, 0.01f), FloatNear(295, 0.01f)));
        if (i > 0) {
            // Rounding to whole degrees keeps float noise from making two equal directions look
            // different.
            EXPECT_NE(RoundToInt(angle), RoundToInt(Heading(wave[i - 1]->Object().Up()))) << i;
        }
    }

    // Carried along while they cling, then out along their own directions.
    const Vec3 clinging = wave[0]->Object().Position();
    boss->Object().SetPosition(kBossAt + Vec3(-1, 0));
    game.StepFrames();
    EXPECT_NEAR(wave[0]->Object().Position().x, clinging.x - 1, 1e-4f);
    // Covers the 0.3 s wait and the whole flight, after which the bullets have let go of the boss.
    game.Step(1.5f);
    EXPECT_TRUE(Shots().size() == 12 && !wave[0]->Object().Parent());
    // The flight is measured from where the bullet clung after the boss moved, not from where it
    // first appeared.
    const Vec3 flown = wave[0]->Object().Position() - (clinging + Vec3(-1, 0));
    EXPECT_NEAR(Length(flown), 2, 1e-3f);
    EXPECT_NEAR(Heading(flown), Heading(wave[0]->Object().Up()), 0.01f);
    EXPECT_NEAR(wave[0]->Object().LocalScale().x, 3, 1e-3f);

    boss->Get<BossShockwaveBehaviour>()->Kill();
    game.StepFrames();
    EXPECT_TRUE(Shots().empty());
}

TEST_F(BossVolleysTest, ASniperShotChargesAboveTheBossAimedAtThePlaneAndFliesThatWay) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& sniper = builder.Step<BossSniperWaveSequence>();
        sniper.shockwaveBulletPrefab = kShot;
        sniper.shotCount = 2;
        sniper.fireSpeed = 10;
        // A shake would shift the shot, and its place is checked to within 1e-4.
        sniper.shakePower = 0;
    });
    BossSniperWaveSequence& sniper = Play<BossSniperWaveSequence>(boss);
    game.Step(0.5f);
    // The boss moves in the middle of the charge, so the checks below show that the shot keeps its
    // place 0.2 above the boss and turns its aim to the plane from there.
    boss->Object().SetPosition(kBossAt + Vec3(-1, 0));
    game.StepFrames();
    ASSERT_EQ(Shots().size(), 1u);
    SceneObject& shot = Shots()[0]->Object();
    EXPECT_NEAR(Distance(shot.Position(), kBossAt + Vec3(-1, 0.2f)), 0, 1e-4f);
    const Vec3 toPlane = PlayerPosition() - shot.Position();
    EXPECT_NEAR(Heading(shot.Up()), Heading(toPlane), 0.01f);
    // The shot grows as it charges, so halfway through its scale lies strictly between the two
    // bounds.
    const float charge = shot.LocalScale().x;
    EXPECT_GT(charge, 0.5f);
    EXPECT_LT(charge, 3);

    game.Step(0.75f);  // fired
    const Vec3 flown = shot.Position() - (kBossAt + Vec3(-1, 0.2f));
    EXPECT_GT(Length(flown), 1);
    // The direction taken during the charge is compared with the path actually flown, which shows
    // that firing does not change the aim.
    EXPECT_NEAR(Heading(flown), Heading(toPlane), 0.1f);

    game.Step(0.6f);  // the second one charges while the first still flies
    EXPECT_EQ(Shots().size(), 2u);
    // One shot is in flight and one is charging, and the Kill has to remove both.
    sniper.Kill();
    game.StepFrames();
    EXPECT_TRUE(Shots().empty());
}

// The tube's clipUp is 1 when empty and falls towards 0 as it fills. The reload takes 0.5 s and
// the burst another 0.5 s, five bullets at 0.1 s each.
TEST_F(BossVolleysTest, TheMachineGunReloadsItsTubesThenDrainsThemOverABurstAlongItsAim) {
    Ref<Boss> boss = Place([](BossBuilder& builder) {
        auto& gun = builder.Step<BossMachineGunSequence>();
        gun.bulletPrefab = kFlyingShot;
        gun.totalBullets = 5;
        gun.fireRate = 0.1f;
        gun.spreadAngle = 0;
        gun.reloadDuration = 0.5f;
        gun.ammoTubeRenderers = {builder.Object().AddChild("Tube").Add<SpriteRenderer>()};
    });
    SpriteRenderer& tube = *boss->Get<BossMachineGunSequence>()->ammoTubeRenderers[0];
    tube.material.clipUp = 0.3f;  // whatever it showed, the reload starts from empty
    Play<BossMachineGunSequence>(boss);
    game.Step(0.25f);
    // Half the reload has passed, so a fill that starts from empty stands at 0.5. Had it started
    // from the 0.3 set above, it would be near 0.15.
    EXPECT_NEAR(tube.material.clipUp, 0.5f, 0.05f);
    EXPECT_TRUE(Shots().empty());

    // This brings the clock to 1.05 s, just past the 1.0 s that reload and burst take together.
    game.Step(0.8f);  // the burst is as long as the drain
    EXPECT_NEAR(tube.material.clipUp, 1, 1e-3f);
    std::vector<Ref<Shot>> burst = Shots();
    ASSERT_EQ(burst.size(), 5u);
    const float aim = Heading(PlayerPosition() - kBossAt);
    for (const Ref<Shot>& shot : burst) {
        const Vec2 velocity = shot->Get<Body>()->velocity;
        // With spreadAngle at 0 every bullet must follow the line from the boss to the plane
        // exactly.
        EXPECT_NEAR(Heading(Vec3(velocity)), aim, 0.01f);
        EXPECT_NEAR(glm::length(velocity), 12, 1e-3f);
    }

    boss->Get<BossMachineGunSequence>()->Kill();  // leaves what it fired to its lifetime
    game.StepFrames();
    EXPECT_EQ(Shots().size(), 5u);
    game.Step(4);
    EXPECT_TRUE(Shots().empty());
}

}  // namespace
