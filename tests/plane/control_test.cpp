/*
 * Tests how touch input moves the plane and makes it fire, how a volley is spread, and how a duel
 * divides the field. Most tests start a run, feed touches to the game and step it, so that the
 * plane's controllers react as in play. The volley test calls the attack controller directly, so
 * its bullets are read where they spawned.
 */
#include "engine/render/camera.h"
#include "plane/bullets/bullet.h"
#include "plane/control/plane_attack_controller.h"
#include "plane/control/plane_gameplay_area.h"
#include "plane/control/plane_movement_controller.h"
#include "plane/plane_fixture.h"

using PlaneControlTest = PlaneFixture;

TEST_F(PlaneControlTest, FollowsTheFingersMovementAndLiftsAtEachPress) {
    StartRun();
    game.Touch({0.3f, 0.1f});
    game.Step(0.1f);
    game.Touch({0.5f, 0.1f});
    game.Step(1);
    // The plane follows the finger's travel, not its position: 0.2 of the screen's width is 0.4
    // half widths. The press itself lifts the plane by 1.
    EXPECT_NEAR(Plane().Position().x, 0.4f * Camera::kHalfWidth, 0.01f);
    EXPECT_NEAR(Plane().Position().y, 1, 0.01f);

    game.Release();
    // These frames let the release register, so the next touch counts as a new press and lifts the
    // plane to 2.
    game.StepFrames(2);
    game.Touch({0.1f, 0.1f});
    game.Step(0.1f);
    game.Touch({0.95f, 0.1f});
    game.Step(1);
    // The travel of 0.85 would bring x to 0.4 + 1.7 = 2.1 half widths, so the plane stops 0.42
    // short of the edge.
    EXPECT_NEAR(Plane().Position().x, Camera::kHalfWidth - 0.42f, 0.01f);
    EXPECT_NEAR(Plane().Position().y, 2, 0.01f);
}

TEST_F(PlaneControlTest, ALockedPlaneIgnoresTheFinger) {
    StartRun();
    Plane().Get<PlaneMovementController>()->LockMovement();
    game.Drag({0.2f, 0.2f}, {0.8f, 0.5f}, 0.5f);
    // Zero length covers the lift at the press as well as the drag.
    EXPECT_EQ(Length(Plane().Position()), 0);
}

TEST_F(PlaneControlTest, FiresOnlyWhileTheFingerIsDown) {
    StartRun();
    Stats().BaseValue(StatType::FIRERATE) = 2;
    game.Touch({0.5f, 0.2f});
    game.Step(1.6f);
    game.Release();
    game.Step(1);
    // At 2 shots a second, 1.6 seconds give 3.2, so three whole shots. The second after the
    // release adds none.
    EXPECT_EQ(Plane().Get<PlaneAttackController>()->firedBulletCount, 3);
}

TEST_F(PlaneControlTest, AVolleyFansOutwards) {
    StartRun();
    // The fraction is dropped, so 3.9 gives three bullets.
    Stats().BaseValue(StatType::PROJECTILECOUNT) = 3.9f;
    Stats().BaseValue(StatType::BULLETSPEED) = 2;
    Plane().Get<PlaneAttackController>()->BulletSpawn();

    auto bullets = Scenes::FindAll<Bullet>();
    ASSERT_EQ(Count(bullets), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_NEAR(bullets[index]->Position().x, (index - 1) * 0.15f, 1e-4f);
        // From left to right the angles are 3, 0 and -3 degrees, so the outer bullets lean away
        // from the middle.
        EXPECT_NEAR(bullets[index]->Object().Angle(), (1 - index) * 3, 1e-3f);
        EXPECT_EQ(bullets[index]->bulletSpeed, 2 * bullets[index]->baseBulletSpeed);
        EXPECT_FLOAT_EQ(bullets[index]->changeMultilier, 1.0f / 3);
    }
}

TEST_F(PlaneControlTest, InADuelEachPlaneStaysInItsOwnHalf) {
    game.Launch();
    SceneObject& opponent = *PlaneLocator::Instance()->enemyPlaneTransform;
    EXPECT_FALSE(opponent.ActiveSelf());

    GameManager::Instance()->StartPVPGame();
    game.Step(1);
    EXPECT_TRUE(opponent.ActiveSelf());
    EXPECT_NEAR(Plane().Position().y, -1.25f, 0.01f);
    EXPECT_NEAR(opponent.Position().y, 1.25f, 0.01f);
    // The points are random, hence 20 draws. Heights from the low range of 0 to 0.3 lie near the
    // opponent's own edge, not near the middle line.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_GE(opponent.Get<PlaneGameplayArea>()->GetRandomPointInBounds({0, 1}, {0, 0.3f}, 0).y, 3.49f);
    }
}
