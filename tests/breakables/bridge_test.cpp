/*
 * Plays a bridge level, where balls that come down wear away the health of a dome instead of just
 * leaving the field. The tests drop balls on and beside the dome, compare its health before and
 * after, and finally let it fall to see the level lost. SetUp starts the run itself, since the
 * dome is only at work in a running level.
 */
#include "bosses/moves/move_steps.h"
#include "breakables/bridge/dome_bridge_wall.h"
#include "content/breakables/ball_templates.h"
#include "core/numbers/format_number.h"
#include "core/run/game_logic_controller.h"
#include "core/run/level_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "plane/skins/plane_skin.h"
#include "plane/skins/plane_skin_controller.h"
#include "support/quiet_level_test.h"

namespace {

constexpr int kBridgeLevel = 9;

class BridgeTest : public QuietLevelTest {
protected:
    void SetUp() override {
        EnterLevel(kBridgeLevel);
        // A fatal failure in SetUp skips the test body, so no test looks for a dome in a level of
        // another type.
        ASSERT_EQ(LevelManager::Instance()->GetLevelType(), LevelType::BRIDGE);
        GameLogicController::Instance()->GameStart();
    }

    static DomeBridgeWall& Dome() { return *Scenes::Find<DomeBridgeWall>(); }

    // A ball that falls onto the dome, or onto the bottom edge beside it.
    static Ref<Brekable> Drop(float x, float health, BreakableSizeType size = BreakableSizeType::MEDIUM) {
        return LaunchBall(size, {x, -3}, health, {0, -4}, Fall::Free);
    }
};

TEST_F(BridgeTest, TheDomeHoldsAHundredBallsOfTheLevelAndItsStagesHaveBridgeBosses) {
    EXPECT_FLOAT_EQ(Dome().domeHealth, 100 * Spawner().baseHealth);
    EXPECT_TRUE(game.Shows(FormatNumber::FormatLargeNumber(Dome().domeHealth)));
    const std::vector<Template>& bosses = LevelManager::Instance()->bridgeBosses;
    // A set, so that a boss listed twice counts once: there must be a different one for each
    // stage.
    std::set<std::string> names;
    for (const Template& boss : bosses) names.insert(boss.name);
    EXPECT_GE(names.size(), Spawner().stageTimers.size());
}

TEST_F(BridgeTest, ABallThatReachesTheDomeCostsItsHealthOnceAndIsGone) {
    const float full = Dome().domeHealth;
    for (float x : {0.0f, -2.0f, 2.1f}) {
        Ref<Brekable> ball = Drop(x, 7);
        game.StepUntil([&] { return !ball->Object().ActiveSelf(); }, 3);
        // The extra frames would reveal a ball charged twice, say by the dome and by the bottom
        // edge.
        game.StepFrames(3);
        // The loss adds up over the three drops: 7, then 14, then 21.
        EXPECT_FLOAT_EQ(Dome().domeHealth, full - 7 * (x == 0 ? 1.0f : x < 0 ? 2.0f : 3.0f)) << x;
    }
    // The last hit is still flashing on the dome.
    EXPECT_GT(Dome().planetDome->mat->material.hitBlend, 0);
}

TEST_F(BridgeTest, OnlyNormalBallsCountAgainstTheDome) {
    const float full = Dome().domeHealth;
    Ref<Brekable> coins = Instantiate(CurrencyBall(), Vec3(0, -3)).Get<Brekable>();
    coins->Initiliaze(50);
    coins->InitiliazeRigidbody({0, -4}, false);
    // At 4 units a second this is ample time to come down from -3.
    game.Step(1.5f);
    EXPECT_FLOAT_EQ(Dome().domeHealth, full);
}

TEST_F(BridgeTest, WhenTheDomeGivesWayABlackHoleSwallowsThePlaneAndTheLevelIsLost) {
    Dome().domeHealth = 5;
    // One more than the dome has left, so this single ball breaks it.
    Drop(0, 6);
    game.StepUntil([] { return GameManager::Instance()->gameStatus == GameStatus::FAIL; }, 3);
    EXPECT_FALSE(Dome().planet->ActiveSelf());
    EXPECT_TRUE(Dome().blackHole->ActiveSelf());
    EXPECT_FALSE(Dome().domeHealthVisual->ActiveSelf());
    EXPECT_FALSE(Dome().domeCollider->IsEnabled());

    // A blink that ends while the plane is being swallowed leaves it untouchable.
    SceneObject& plane = *PlaneLocator::Instance()->playerPlaneTransform;
    // The blink ends after 0.5 s, well inside the step below, and must not switch the plane's
    // collider back on.
    plane.GetInChildren<PlaneColliderController>()->TakeDamageVisualFeedback(0.5f);
    game.Step(2.5f);
    EXPECT_LT(plane.WorldScale().x, 0.01f);
    EXPECT_NEAR(Distance(plane.Position(), Dome().blackHole->Position()), 0, 0.01f);
    const Ref<PlaneSkin> skin = plane.GetInChildren<PlaneSkinController>()->currentPlaneSkin;
    EXPECT_FALSE(skin->Get<Collider>()->IsEnabled());
    game.Step(2.5f);  // the loss is told once the plane is gone
    EXPECT_TRUE(game.Shows("DEFEAT"));
}

}  // namespace
