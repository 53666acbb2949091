/*
 * Tests the plane's hearts: damage and the safe time after it, the shield, regeneration, death,
 * revival, pickups and what is reported to the tasks. Damage comes either from obstacles that
 * touch the plane while the game steps or from direct calls to the collider controller. Many
 * checks sit just before and just after a time limit, so the lengths of the steps matter.
 */
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "liveops/tasks/task_manager.h"
#include "loadout/ultimates/ultimate.h"
#include "plane/control/plane_attack_controller.h"
#include "plane/health/plane_collider_controller.h"
#include "plane/health/plane_health_controller.h"
#include "plane/health/shield_controller.h"
#include "plane/plane_fixture.h"

class PlaneHealthTest : public PlaneFixture {
protected:
    static PlaneHealthController& Health() { return *Plane().Get<PlaneHealthController>(); }
    static PlaneColliderController& Contacts() { return *Plane().Get<PlaneColliderController>(); }

    // The collider is made a trigger inside the callback of Add. No body is added, so a caller
    // that needs one adds it.
    static SceneObject& Obstacle(Layer layer, Vec3 position) {
        SceneObject& object = SceneObject::Create("Obstacle");
        object.SetLayer(layer);
        object.SetPosition(position);
        object.Add<CircleCollider>([](CircleCollider& circle) { circle.isTrigger = true; });
        return object;
    }

    // Ends because a hit with true costs a heart even within the safe seconds after the last one.
    static void Kill() {
        while (Health().currentHealth > 0) Contacts().TakeDamage(true);
    }
};

TEST_F(PlaneHealthTest, AHitCostsOneHeartAndGivesThreeSafeSeconds) {
    StartRun();
    Obstacle(Layers::PlaneDamager, {0, 0});
    game.Step(0.1f);
    EXPECT_TRUE(Health().damageFeedbackImage->ActiveSelf());
    // Now 2.9 seconds in: the picture is gone but the plane is still safe. At 3.2 seconds the
    // obstacle, which has not moved, takes the second heart.
    game.Step(2.8f);
    EXPECT_FALSE(Health().damageFeedbackImage->ActiveSelf());
    EXPECT_EQ(game.TextAt("Hearts"), "2");
    EXPECT_TRUE(Health().isHit);
    game.Step(0.3f);
    EXPECT_EQ(Health().currentHealth, 1);
}

TEST_F(PlaneHealthTest, TheEndOfABlinkLeavesDisabledContactsOff) {
    StartRun();
    Obstacle(Layers::PlaneDamager, {0, 0});
    game.Step(1);
    // Called in the middle of the blink. If the end of the blink switched contacts back on, the
    // obstacle would take another heart in the 4 seconds that follow.
    Contacts().DisableContacts();
    game.Step(4);
    EXPECT_EQ(Health().currentHealth, 2);
}

TEST_F(PlaneHealthTest, TheShieldTakesAHitAndPushesOnlyDynamicBodies) {
    StartRun();
    auto shield = Plane().Get<ShieldController>();
    shield->activeThreshold = 1;
    game.Step(1.1f);
    ASSERT_TRUE(shield->shieldActive);

    Brekable& ball = Ball({0, 1.5f});
    // This obstacle has no body at all, which the push has to cope with. The kinematic one must
    // keep its zero velocity.
    Obstacle(Layers::Breakable, {-1.5f, 0});
    Body& boss = Obstacle(Layers::Breakable, {1.5f, 0}).Add<Body>([](Body& body) { body.type = BodyType::Kinematic; });
    Contacts().TakeDamage(false);
    EXPECT_EQ(ball.rb->velocity, Vec2(0, 2));
    EXPECT_EQ(boss.velocity, Vec2(0, 0));

    game.Step(0.2f);
    EXPECT_FALSE(shield->shieldActive);
    EXPECT_EQ(Health().currentHealth, 3);
}

TEST_F(PlaneHealthTest, HeartsFollowTheMaximumUpButNotDown) {
    StartRun();
    Contacts().TakeDamage(false);
    // The maximum goes from 3 to 4 and the hearts from 2 to 3. Then the maximum falls to 2 and the
    // hearts stay at 3.
    Stats().AddStat(StatType::HEALTH, 1);
    EXPECT_EQ(Health().currentHealth, 3);
    Stats().AddStat(StatType::HEALTH, -2);
    EXPECT_EQ(Health().currentHealth, 3);

    Health().regenareTime = 1;
    game.Step(1.1f);
    EXPECT_EQ(Health().currentHealth, 3) << "regenerated above the maximum";
    Contacts().TakeDamage(true);
    Contacts().TakeDamage(true);
    // Two hits leave 1 heart. In 2.1 seconds two could grow back, but the maximum of 2 allows one.
    game.Step(2.1f);
    EXPECT_EQ(game.TextAt("Hearts"), "2");
}

TEST_F(PlaneHealthTest, WithoutAnAdvertisementTheFirstDeathLosesAfterAMoment) {
    // Set before the launch, so the game starts without advertisements.
    game.services.ads = std::nullopt;
    StartRun();
    Kill();
    game.Step(0.4f);
    EXPECT_EQ(Status(), GameStatus::GAME);
    game.Step(0.2f);
    EXPECT_EQ(Status(), GameStatus::FAIL);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PlaneHealthTest, NoReviveIsOfferedOnceTheRunHasEnded) {
    StartRun();
    int deaths = 0;
    Health().OnPlaneDeath.Add(&Health(), [&] { ++deaths; });
    Kill();
    // The run ends between the death and the moment, about half a second later, when the revive
    // would be offered. A time scale of 1 shows that nothing has paused the game.
    GameManager::Instance()->Success();
    game.Step(0.6f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(deaths, 0);
}

TEST_F(PlaneHealthTest, ASuperReviveAddsHeartsBeyondTheMaximumAndDoublesFireForTenSeconds) {
    StartRun();
    float dps = Stats().GetPlayerDPS();
    Health().Revive(3, true);
    game.Step(9.9f);
    EXPECT_EQ(Health().currentHealth, 6);
    // The DPS multiplies damage, projectiles and fire rate, so two doublings make it four times as
    // high.
    EXPECT_FLOAT_EQ(Stats().GetPlayerDPS(), 4 * dps);
    game.Step(0.2f);
    EXPECT_EQ(Stats().GetPlayerDPS(), dps);
}

TEST_F(PlaneHealthTest, TwoOverlappingBlinksTakeAPickupOnce) {
    struct CountingUltimate : Component, IUltimate {
        void Use() override { ++uses; }
        int uses = 0;
    };
    StartRun();
    auto& ultimate = Plane().Add<CountingUltimate>();
    // Both blinks run at once, and the pickup must still be used a single time. Its reference
    // turns false when the object is gone.
    Contacts().TakeDamageVisualFeedback(3);
    Contacts().TakeDamageVisualFeedback(3);
    Ref<SceneObject> pickup = Obstacle(Layers::UltimateObject, {0, 1});
    game.StepFrames(3);
    EXPECT_EQ(ultimate.uses, 1);
    EXPECT_FALSE(pickup);
}

TEST_F(PlaneHealthTest, OnlyThePlayersPlaneCountsForTheTasks) {
    game.Launch();
    GameManager::Instance()->StartPVPGame();
    game.Step(1.2f);
    Plane().Get<PlaneAttackController>()->firedBulletCount = 7;
    PlaneLocator::Instance()->enemyPlaneTransform->Get<PlaneAttackController>()->firedBulletCount = 20;

    auto volleys = std::make_shared<Mission>(Mission{"Volleys", TaskType::FIREBULLET, 100});
    auto seconds = std::make_shared<Mission>(Mission{"Seconds", TaskType::SURVIVESEC, 100});
    // Each report redraws the list of active tasks.
    auto watch = [&] { TaskManager::Instance()->activeTasks = {volleys, seconds}; };
    watch();
    TaskManager::Instance()->OnTaskUpdate.Add(&Health(), watch);
    // The end of the run reports its counts. Adding the opponent's would give 27 volleys instead
    // of 7.
    GameManager::Instance()->Success();
    // The callback refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    TaskManager::Instance()->OnTaskUpdate.RemoveAll(&Health());
    EXPECT_EQ(volleys->GetTaskValue(), 7);
    EXPECT_EQ(seconds->GetTaskValue(), 1);
}
