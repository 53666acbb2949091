#include "drive/bot/bot.h"

#include "core/layers.h"
#include "core/run/game_manager.h"
#include "core/run/level_manager.h"
#include "engine/render/line_renderer.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_health_controller.h"
#include "support/game_test.h"

namespace {

using BotTest = GameTest;

SceneObject& Plane() {
    return *PlaneLocator::Instance()->playerPlaneTransform;
}

TEST_F(BotTest, APlaneThatNeverMovesLosesWithinFiveLevels) {
    game.Launch();
    Bot bot(game, {.moves = false});
    while (LevelManager::Instance()->Level() < 5 && bot.PlayLevel()) bot.DoChores();
    EXPECT_LT(LevelManager::Instance()->Level(), 5);
}

TEST_F(BotTest, LeavesAWarningLineButOnlyAfterItsReactionTime) {
    game.Launch();
    Bot bot(game);
    bot.StartLevel();
    bot.Play(0.1f);
    const auto warnOfBeam = [](float x) {
        auto& line = SceneObject::Create("Warning").Add<LineRenderer>();
        line.sortingLayer = SortingLayers::Danger;
        line.SetEnds({x, 5}, {x, -5});
    };
    warnOfBeam(0);

    bot.Play(0.18f);
    EXPECT_NEAR(Plane().Position().x, 0, 0.01f);
    bot.Play(0.4f);
    EXPECT_GT(std::abs(Plane().Position().x), 0.4f);
}

TEST_F(BotTest, AnInvulnerablePlaneWinsUnhurt) {
    game.Launch();
    Bot bot(game, {.invulnerable = true, .moves = false});
    bot.StartLevel();
    EXPECT_TRUE(bot.FinishRun());
    EXPECT_FALSE(Plane().Get<PlaneHealthController>()->isHit);
}

}  // namespace
