// A run at its busiest: a dozen skill families at full strength among a hundred balls.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bosses/moves/move_steps.h"
#include "breakables/balls/brekable.h"
#include "breakables/spawning/brekable_spawner.h"
#include "drive/bot/bot.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "plane/bullets/bullet.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_collider_controller.h"
#include "skills/plane_level_controller.h"
#include "skills/skill_manager.h"
#include "skills/trade/devil_trade_manager.h"

namespace {

constexpr int kBalls = 100;
constexpr int kFrames = 1200;

// Twelve families, those that put the most into the field.
const std::vector<std::string> kBusiestFamilies{"Barrage", "Lightning", "Cluster", "Rocket",    "Meteor",     "Turret",
                                                "Laser",   "Spike",     "Wave",    "teslacoil", "BallBullet", "Blade"};

void TakeFamilies() {
    SkillManager& skills = *SkillManager::Instance();
    for (const std::string& family : kBusiestFamilies) {
        for (const auto& card : skills.allSkillCards) {
            if (card->family == family) skills.TakeCard(card);
        }
    }
}

// Balls that hang in the upper field, too tough to die during the measurement.
void FillTheField() {
    for (int ball = 0; ball < kBalls; ++ball) {
        const Vec3 at{Random().Range(-2, 2), Random().Range(1.5f, 4.5f)};
        TakeBall(BreakableSizeType::SMALL, at, 1e9f)->rb->gravityScale = 0;
    }
}

// Only the simulation of one frame counts, not the setting up.
void SkillsFrame(benchmark::State& state) {
    Driver game;
    game.Set("FirstChapterAutoEntry", 1);
    game.MarkTutorialsDone();
    game.Set("LevelIndex", 20);
    game.Launch();
    Bot bot(game, {.invulnerable = true});
    bot.ClearTheWay();
    bot.StartLevel();
    // Nothing may stop the run while it is measured: no hit, no level-up, no wheel, no trade.
    PlaneLocator::Instance()->playerPlaneTransform->GetInChildren<PlaneColliderController>()->DisableContacts();
    PlaneLevelController::Instance()->upgradeCurve = {{1, 1e9f}};
    BrekableSpawner::Instance()->specialBrekables.resize(1);
    DevilTradeManager::Instance()->unlockLevel = std::numeric_limits<int>::max();
    TakeFamilies();
    FillTheField();
    game.Touch({0.5f, 0.15f});
    game.Step(5);  // every cycle under way

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.StepFrames(1);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["p99 ms"] = milliseconds.at(milliseconds.size() * 99 / 100);
    state.counters["objects"] = Scenes::ObjectCount();
    state.counters["projectiles"] = Count(Scenes::FindAll<Bullet>());
    state.counters["time scale"] = Time::Scale();
}
BENCHMARK(SkillsFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
