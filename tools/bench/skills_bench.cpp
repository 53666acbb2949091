// The heaviest fight: a boss, a hundred balls and a dozen skill families at full strength, with about a thousand
// projectiles in the air, and at `/4` about four times as many.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <numeric>
#include <utility>

#include "app/game.h"
#include "bosses/boss.h"
#include "bosses/moves/move_steps.h"
#include "bosses/projectiles/boss_projectile.h"
#include "breakables/balls/brekable.h"
#include "breakables/spawning/brekable_spawner.h"
#include "content/bosses/boss_catalogue.h"
#include "drive/bot/bot.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/render/display.h"
#include "engine/render/offscreen_context.h"
#include "plane/bullets/bullet.h"
#include "plane/control/plane_attack_controller.h"
#include "plane/control/plane_locator.h"
#include "plane/health/plane_collider_controller.h"
#include "plane/stats/plane_stat_controller.h"
#include "skills/plane_level_controller.h"
#include "skills/skill_manager.h"
#include "skills/trade/devil_trade_manager.h"

namespace {

constexpr int kBalls = 100;
constexpr int kFrames = 1200;
constexpr int kWarmUpFrames = 300;
constexpr int kFramesBetweenDrawings = 10;
constexpr int kWidth = 540;
constexpr int kHeight = 1170;
// The plane's own guns: a volley every frame, this many bullets wide, and at `/N` N volleys a frame.
constexpr float kVolleysASecond = 60;
constexpr float kBulletsAVolley = 60;
constexpr float kBulletSpeed = 0.8f;  // times the usual, which keeps more of them in the air
constexpr float kDamage = 0.01f;
constexpr char kBoss[] = "Nova";  // rings of bullets and bursts of balls
// A boss's health is 15 to 50 seconds of the plane's own guns, but the skills deal far more: a cluster bomb repeated a
// few times over, its damage multiplied at every contact, can take off more than that in one hit, which no heal in
// between can stop. This boss has the health of guns this many times stronger.
constexpr float kBossToughness = 1e6f;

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

// Balls that hang in the upper field, too tough to die. Those that the waves push out are replaced now and then.
void FillTheField() {
    for (int ball = Count(Scenes::FindAll<Brekable>()); ball < kBalls; ++ball) {
        const Vec3 at{Random().Range(-2, 2), Random().Range(1.5f, 4.5f)};
        TakeBall(BreakableSizeType::SMALL, at, 1e9f)->rb->gravityScale = 0;
    }
}

void ToughenTheBoss(Boss& boss) {
    float& damage = PlaneLocator::Instance()->playerStatController->BaseValue(StatType::DAMAGE);
    const float usual = std::exchange(damage, damage * kBossToughness);
    boss.CalculateHealth(1);
    damage = usual;
}

// At `/N` each volley of the plane's is followed at once by N - 1 more, in the same frame. A wider fan would only send
// the extra bullets sideways out of the field.
void ArmThePlane(int volleysAFrame) {
    SceneObject& plane = *PlaneLocator::Instance()->playerPlaneTransform;
    PlaneStatController& stats = *plane.Get<PlaneStatController>();
    stats.BaseValue(StatType::FIRERATE) = kVolleysASecond;
    stats.BaseValue(StatType::PROJECTILECOUNT) = kBulletsAVolley;
    stats.BaseValue(StatType::BULLETSPEED) = kBulletSpeed;
    stats.BaseValue(StatType::DAMAGE) = kDamage;  // low, and the boss is tougher still
    stats.OnStatChanged();

    PlaneAttackController& attack = *plane.Get<PlaneAttackController>();
    attack.OnShot.Add(&plane, [&attack, extra = volleysAFrame - 1, firing = false]() mutable {
        if (std::exchange(firing, true)) return;
        for (int volley = 0; volley < extra; ++volley) attack.BulletSpawn();
        firing = false;
    });
}

// The time that this thread has run, which a busy machine's other work does not add to.
double ThreadCpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() * 99 / 100);
}

int Projectiles() {
    return Count(Scenes::FindAll<Bullet>()) + Count(Scenes::FindAll<BossProjectile>());
}

// A frame at the plane's usual fire, to compare the heavier ones with.
struct UsualFrame {
    double milliseconds = 0;
    double projectiles = 0;
};
UsualFrame& Usual() {
    static UsualFrame frame;
    return frame;
}

// Only the simulation of a frame is timed.
void HeaviestFight(benchmark::State& state) {
    OffscreenContext context{kWidth, kHeight};
    Display display;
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
    ArmThePlane(static_cast<int>(state.range(0)));
    if (!BrekableSpawner::Instance()->CallBossNow(BossNamed(kBoss))) state.SkipWithError("No boss came");
    const Ref<Boss> boss = Scenes::Find<Boss>();
    // The boss never dies, and the field stays full.
    const auto prepareFrame = [&] {
        FillTheField();
        if (boss) boss->Heal(1);
    };
    game.Touch({0.5f, 0.15f});
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {  // the boss arrives, and every cycle gets under way
        if (frame % kFramesBetweenDrawings == 0) prepareFrame();
        game.StepFrames(1);
        if (frame == 0 && boss) ToughenTheBoss(*boss);  // once it has measured itself against the plane
    }

    // Every tenth frame is also drawn, counted and refilled, untimed. Walking the whole scene every frame would leave
    // the caches cold.
    std::vector<double> milliseconds, cpuMilliseconds;
    std::int64_t projectiles = 0;
    int drawCalls = 0;
    std::vector<double> drawnFrames;  // the wall time of a frame played and drawn
    double screensDrawn = 0;          // the area of the quads handed to GL, in whole screens
    for (auto _ : state) {
        if (milliseconds.size() % kFramesBetweenDrawings == 0) {
            const auto drawingStart = std::chrono::steady_clock::now();
            game.Running().GetEngine().Step(Time::kFixedStep, [&] { display.Draw(kWidth, kHeight); });
            display.Finish();  // so that no drawing overlaps the next, timed frame
            drawnFrames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawingStart).count());
            drawCalls = std::max(drawCalls, display.LastFrame().drawCalls);
            screensDrawn += display.LastFrame().pixels / (kWidth * kHeight);
            projectiles += Projectiles();
            prepareFrame();
        }
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        game.StepFrames(1);
        cpuMilliseconds.push_back(ThreadCpuMilliseconds() - cpuStart);
        const auto end = std::chrono::steady_clock::now();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    if (!boss) state.SkipWithError("The boss is gone");

    const double mean = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / Count(milliseconds);
    const double meanProjectiles = static_cast<double>(projectiles * kFramesBetweenDrawings) / Count(milliseconds);
    if (state.range(0) == 1) Usual() = {mean, meanProjectiles};
    state.counters["p99 ms"] = Percentile99(milliseconds);
    // The game itself draws before every frame, and a frame that follows a drawing finds the caches cold: these are
    // the frames that it plays.
    std::vector<double> afterDrawing;
    for (std::size_t frame = 0; frame < milliseconds.size(); frame += kFramesBetweenDrawings)
        afterDrawing.push_back(milliseconds[frame]);
    state.counters["after drawing p99 ms"] = Percentile99(afterDrawing);
    state.counters["p99 cpu ms"] = Percentile99(cpuMilliseconds);
    state.counters["projectiles"] = meanProjectiles;
    state.counters["most draw calls"] = drawCalls;
    state.counters["screens drawn"] = screensDrawn / Count(drawnFrames);
    std::ranges::sort(drawnFrames);
    state.counters["drawn frame median ms"] = drawnFrames.at(drawnFrames.size() / 2);
    state.counters["drawn frame p90 ms"] = drawnFrames.at(drawnFrames.size() * 9 / 10);
    state.counters["objects"] = Scenes::ObjectCount();
    if (state.range(0) > 1 && Usual().milliseconds > 0) {
        state.counters["times the cost"] = mean / Usual().milliseconds;
        state.counters["times the projectiles"] = meanProjectiles / Usual().projectiles;
    }
}
// The argument multiplies the plane's own volleys.
BENCHMARK(HeaviestFight)->Arg(1)->Arg(4)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
