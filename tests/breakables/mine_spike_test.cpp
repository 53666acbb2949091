/*
 * Builds a spike by hand below a resting ball and checks its two phases: idle with its collider
 * off until Initiliaze is called, then flying up, taking its share of the ball's health and
 * vanishing.
 */
#include "breakables/enemies/mine_spike.h"
#include "bosses/moves/move_steps.h"
#include "core/layers.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/quiet_level_test.h"

namespace {

using MineSpikeTest = QuietLevelTest;

TEST_F(MineSpikeTest, WaitsForItsTriggerThenTakesAShareOfEachBallOnceAndGoes) {
    EnterLevel();
    Ref<Brekable> ball = TakeBall(BreakableSizeType::SMALL, {0, 1.5f}, 100);
    // Without gravity the ball stays 1.5 above the spike, in its path.
    ball->rb->gravityScale = 0;

    SceneObject& spike = SceneObject::Create("Spike");
    spike.SetLayer(Layers::Bullet);
    auto& trigger = spike.Add<CircleCollider>();
    trigger.isTrigger = true;
    trigger.SetRadius(0.1f);
    MineSpike& mine = spike.Add<MineSpike>();
    mine.damagePercente = 0.25f;
    mine.bulletSpeed = 6;
    game.Step(1);
    EXPECT_FALSE(trigger.IsEnabled());
    EXPECT_EQ(spike.Position().y, 0);

    mine.Initiliaze();
    game.Step(1);
    // A quarter of 100 is taken, leaving 75; the later check shows that it isn't taken twice.
    EXPECT_EQ(ball->currentHealth, 75);
    // The Ref turns false once the object is destroyed, which a plain reference could not show.
    Ref<SceneObject> flying = spike;
    game.Step(2);
    EXPECT_FALSE(flying);
    EXPECT_EQ(ball->currentHealth, 75);
}

}  // namespace
