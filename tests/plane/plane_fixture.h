/*
 * Base for the plane tests: it prepares the save, starts a run and gives short access to the
 * plane, its stats and balls to shoot at. SetUp must come before StartRun, and the static helpers
 * need a launched game.
 */
#pragma once

#include "breakables/balls/brekable.h"
#include "core/pool/object_pooler.h"
#include "core/run/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/physics/body.h"
#include "plane/control/plane_locator.h"
#include "plane/stats/plane_stat_controller.h"
#include "support/game_test.h"

// A campaign level with the plane at the origin. Nothing spawns until the screen is touched.
class PlaneFixture : public GameTest {
protected:
    void SetUp() override {
        game.Set("FirstChapterAutoEntry", 1);
        game.Set("LevelIndex", 1);
    }

    void StartRun() {
        game.Launch();
        UIManager::Instance()->PressedPlayButton();
        game.StepFrames(2);
        // Set after the launch, when the stats exist. Without critical hits the damage in the
        // tests is exact.
        Stats().BaseValue(StatType::CRITICALCHANCE) = 0;
    }

    static SceneObject& Plane() { return *PlaneLocator::Instance()->playerPlaneTransform; }
    static PlaneStatController& Stats() { return *Plane().Get<PlaneStatController>(); }
    static GameStatus Status() { return GameManager::Instance()->gameStatus; }

    // A small ball that hangs still.
    static Brekable& Ball(Vec3 position, float health = 1000) {
        Brekable& ball = *ObjectPooler::Instance()->SpawnFromPool("Breakable_SMALL", position)->Get<Brekable>();
        ball.Initiliaze(health);
        ball.InitiliazeRigidbody({0, 0}, false);
        // Comes after the body's setup, so that nothing there can turn gravity on again.
        ball.rb->gravityScale = 0;
        return ball;
    }
};
