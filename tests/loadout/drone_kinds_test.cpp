/*
 * Checks what drones do by equipping one through the save, running the clock for a measured time
 * and reading back what changed. Fly comes first in a test, because the plane, its stats and the
 * drone belong to the run it starts. Damage is read as the fall from a ball's starting health,
 * 1000 unless the test gives another, and compared with a figure from DroneDamage. The waits are
 * tied to the drones' cooldowns, so changing a cooldown shifts the moment at which a test has to
 * look.
 */
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "loadout/drones/curve_laser_drone.h"
#include "loadout/drones/electricity_drone.h"
#include "loadout/drones/saw_blade_drone.h"
#include "loadout/drones/shield_drone.h"
#include "loadout/drones/shooting_drones.h"
#include "loadout/loadout_fixture.h"
#include "plane/bullets/bullet_effects.h"
#include "plane/control/plane_gameplay_area.h"
#include "skills/tesla/tesla_coil.h"
#include "support/quad_recorder.h"

// The six drones at work beside a plane that stands still, over balls that hang where they are put.
class DroneKindTest : public LoadoutFixture {
protected:
    // The save keys are written before StartRun, so that the run begins with this drone equipped.
    // Kind has to fit droneId, because the result of the search is dereferenced without a check;
    // the base type Drone will do where the concrete kind does not matter.
    template <class Kind>
    Kind& Fly(int droneId, int level) {
        game.Set("DroneUnlockConditionMigrated", 1);
        game.Set(fmt::format("Drone_{}_IsPurchased", droneId), 1);
        game.Set(fmt::format("Drone_{}_Level", droneId), level);
        game.Set("EquippedDroneID", droneId);
        StartRun();
        Health().skillSelectShield = true;
        game.StepFrames(2);
        return *Scenes::Find<Kind>();
    }
    // Leaves out any drone damage bonus, so it matches only while that stat adds nothing.
    static float DroneDamage(float multiplier) { return Stats().GetStat(StatType::DAMAGE) * multiplier; }
};

// No shell exists after 4.9 seconds and five exist after 5.1, which pins the first volley to about
// five seconds.
TEST_F(DroneKindTest, TheShotgunFansOutPushingShellsOnItsCooldown) {
    auto& drone = Fly<ShotgunDrone>(0, 2);
    game.Step(4.9f);
    EXPECT_TRUE(Scenes::FindAll<ShotgunBullet>().empty());
    game.Step(0.2f);
    auto shells = Scenes::FindAll<ShotgunBullet>();
    ASSERT_EQ(Count(shells), 5);
    std::vector<float> turns;
    for (const Ref<ShotgunBullet>& shell : shells) {
        EXPECT_FLOAT_EQ(shell->pushForce, 2);
        // Measured from the fire point's own direction, so the result does not depend on how the
        // drone is turned.
        turns.push_back(DeltaAngle(AngleOf(drone.firePoint->Up()), AngleOf(shell->Object().Up())));
    }
    // Sorted because the order in which the shells are found is not part of the check. The
    // expected turns are then -14, -7, 0, 7 and 14 degrees.
    std::ranges::sort(turns);
    for (int index = 0; index < 5; ++index) EXPECT_NEAR(turns[index], -14 + 7 * index, 0.01f);
}

// A pool's sparks are shown by one copy of its effect, which bursts again wherever the next hit asks.
TEST_F(DroneKindTest, EachShootingDronesBulletSparksWhereItHitsABall) {
    const struct {
        int droneId;
        const char* sparks;
    } drones[] = {{0, "ShotgunHit_bursts"}, {5, "SniperHit_bursts"}};
    for (const auto& [droneId, sparks] : drones) {
        SCOPED_TRACE(sparks);
        Fly<Drone>(droneId, 0);
        game.Step(0.5f);  // it has come beside the plane
        Brekable& ball = Ball(Scenes::Find<Drone>()->Position() + Vec3{0, 1.5f, 0});
        game.StepUntil([&] { return ball.currentHealth < 1000; }, 6);
        // Copied at the moment of the hit, since the ball may move during the frames that follow.
        const Vec3 struck = ball.Position();
        game.StepFrames(2);

        int near = 0;
        for (const Ref<ParticleSystem>& system : Scenes::FindAll<ParticleSystem>()) {
            if (!system->Object().Parent() || system->Object().Parent()->name != sparks) continue;
            // Counts drawn quads rather than particle systems, so an effect that exists but shows
            // nothing near the hit does not pass.
            for (const Bounds& quad : QuadRecorder::QuadsOf(*system))
                near += Distance(quad.Center(), struck.Flat()) < 0.8f;
        }
        EXPECT_GT(near, 0);
        // Ends this run so that the next pass of the loop starts its own with the other drone.
        game.Quit();
    }
}

// Both balls lose exactly one hit at multiplier 2. Equal health shows that the first ball neither
// stops nor weakens the shot.
TEST_F(DroneKindTest, TheSniperPiercesEverythingOnItsLine) {
    auto& drone = Fly<SniperDrone>(5, 0);
    game.Step(0.5f);  // it has come beside the plane
    Vec3 ahead = drone.firePoint->Position();
    Brekable& near = Ball(ahead + Vec3{0, 1.5f, 0});
    Brekable& far = Ball(ahead + Vec3{0, 3, 0});
    game.Step(2);
    EXPECT_FLOAT_EQ(1000 - near.currentHealth, DroneDamage(2));
    EXPECT_FLOAT_EQ(far.currentHealth, near.currentHealth);
}

// The balls lie about 1.4, 1.7, 2.2, 2.8, 3.5 and 4.3 from the starting point, so the first three
// are the nearest. The one behind is 1.7 away and would displace the third if direction were
// ignored.
TEST_F(DroneKindTest, TheCurveLaserBendsThroughTheNearestTargetsAhead) {
    auto& drone = Fly<CurveLaserDrone>(2, 0);
    Vec3 from = drone.Position();
    std::vector<Ref<Brekable>> balls;
    for (int index = 0; index < 6; ++index) balls.push_back(Ball(from + Vec3{index * 0.5f - 1, 1 + index * 0.6f, 0}));
    Brekable& behind = Ball(from + Vec3{1.5f, -0.8f, 0});
    game.Step(1.05f);
    EXPECT_EQ(Count(drone.laserLineRenderer->points), 61);
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        // Two ticks, on the second frame and half a second later, on the three nearest.
        EXPECT_FLOAT_EQ(1000 - balls[index]->currentHealth, index < 3 ? 2 * DroneDamage(0.5f) : 0);
    }
    EXPECT_FLOAT_EQ(behind.currentHealth, 1000);
}

// Three balls inside the band give four arcs: edge to ball, two between balls, and ball to edge.
// The fourth ball is 1.5 above the middle and stays unhurt.
TEST_F(DroneKindTest, TheElectricityChainsTheBandFromEdgeToEdge) {
    Fly<ElectricityDrone>(1, 0);
    Bounds area = Plane().Get<PlaneGameplayArea>()->Bounds();
    float y = area.Center().y;
    // Clear of the plane in the middle, which would push them away.
    Brekable& first = Ball({-1.8f, y, 0});
    Ball({-1, y + 0.3f, 0});
    Ball({1.4f, y - 0.3f, 0});
    Brekable& outside = Ball({0, y + 1.5f, 0});
    game.Step(0.3f);
    EXPECT_EQ(Count(Scenes::FindAll<ElectricArcRenderer>()), 4);
    EXPECT_FLOAT_EQ(1000 - first.currentHealth, DroneDamage(1.5f) * 0.5f);
    EXPECT_FLOAT_EQ(outside.currentHealth, 1000);
}

TEST_F(DroneKindTest, TheSawBladeHitsWhatEntersItOnce) {
    auto& drone = Fly<SawBladeDrone>(6, 0);
    game.Step(5.7f);
    // Without a parent the blade has left the drone. This must hold before the ball is put on it.
    ASSERT_FALSE(drone.sawBladeTransform->Parent());
    Brekable& ball = Ball(drone.sawBladeTransform->Position());
    game.Step(1);
    // A whole second of contact still costs a single hit.
    EXPECT_FLOAT_EQ(1000 - ball.currentHealth, DroneDamage(1.5f));
    game.Step(6);
    EXPECT_EQ(drone.sawBladeTransform->Parent().Get(), &drone.Object());
}

TEST_F(DroneKindTest, TheShieldThrowsBackBallsAndStopsShots) {
    auto& drone = Fly<ShieldDrone>(4, 0);
    game.Step(5.5f);
    ASSERT_TRUE(drone.laserCurveController->Object().ActiveInHierarchy());
    // A point 0.87 from the plane, in the direction the shield currently faces.
    Vec3 onArc = Plane().Position() + drone.laserCurveController->Object().Rotation() * Vec3{0.87f, 0, 0};
    Brekable& ball = Ball(onArc, 100);
    SceneObject& shot = SceneObject::Create("EnemyShot");
    shot.SetLayer(Layers::PlaneDamager);
    shot.SetPosition(onArc);
    auto& trigger = shot.Add<CircleCollider>();
    trigger.isTrigger = true;
    trigger.SetRadius(0.1f);
    // The Ref turns false once the object is destroyed, which the plain reference could not tell.
    Ref<SceneObject> shotRef = shot;
    game.StepFrames(3);
    EXPECT_FLOAT_EQ(ball.currentHealth, 90);
    EXPECT_GT(Length(ball.rb->velocity), 1);
    EXPECT_FALSE(shotRef);
}
