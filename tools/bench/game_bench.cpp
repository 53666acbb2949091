// The real game, played by the bot.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ctime>

#include "app/game.h"
#include "bench/allocations.h"
#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "engine/render/display.h"
#include "engine/render/offscreen_context.h"

namespace {

constexpr int kLevelIndex = 2;
constexpr int kWidth = 540;
constexpr int kHeight = 1170;

// A returning player's save.
void PrepareSave(Driver& game) {
    game.Set("FirstChapterAutoEntry", 1);
    game.MarkTutorialsDone();
    game.Set("LevelIndex", kLevelIndex);
}

void LaunchToMenu(Driver& game) {
    PrepareSave(game);
    game.Launch();
    Bot(game).ClearTheWay();
}

void DrawAFrame(Driver& game, Display& display) {
    game.Running().GetEngine().Step(Time::kFixedStep, [&] { display.Draw(kWidth, kHeight); });
    display.Finish();
}

double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

// From nothing to the menu's first picture: the save opened, the splash played through, the main scene built, its
// art rasterised and drawn. The splash's own waits are counted apart, as `splash seconds` of the player's clock, since
// here they pass at once. Runs first, so that nothing has been loaded before.
void Launch(benchmark::State& state) {
    double splashSeconds = 0;
    for (auto _ : state) {
        OffscreenContext context{kWidth, kHeight};
        Display display;
        Driver game;
        PrepareSave(game);
        game.Launch();
        DrawAFrame(game, display);
        splashSeconds = static_cast<double>(game.FramesPlayed()) / Driver::kFramesPerSecond;
    }
    state.counters["splash seconds"] = splashSeconds;
}
BENCHMARK(Launch)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The bot's own thinking is part of the time.
void PlayWithoutDrawing(benchmark::State& state) {
    Driver game;
    LaunchToMenu(game);
    Bot bot(game, {.invulnerable = true});
    const std::int64_t firstFrame = game.FramesPlayed();
    for (auto _ : state) bot.PlayLevel();
    const double secondsPlayed = static_cast<double>(game.FramesPlayed() - firstFrame) / Driver::kFramesPerSecond;
    state.counters["game seconds"] = {secondsPlayed, benchmark::Counter::kIsRate};
}
BENCHMARK(PlayWithoutDrawing)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void SceneReload(benchmark::State& state) {
    Driver game;
    LaunchToMenu(game);
    for (auto _ : state) {
        Scenes::Reload();
        game.StepFrames(2);  // the second starts the new components
    }
    state.counters["objects"] = Scenes::ObjectCount();
}
BENCHMARK(SceneReload)->Unit(benchmark::kMillisecond)->UseRealTime();

// Short runs, each lost and left through its results. What is still there at the menu after the first few runs must
// not grow over the rest: the `growth` counters should be about 0.
void ManyRuns(benchmark::State& state) {
    constexpr int kRuns = 200;
    constexpr int kWarmUpRuns = 10;
    constexpr float kRunSeconds = 5;
    Driver game;
    LaunchToMenu(game);
    Bot bot(game, {.invulnerable = true});
    const auto playARun = [&] {
        bot.StartLevel();
        bot.Play(kRunSeconds);
        GameManager::Instance()->Fail(0);
        bot.ClearTheWay();
        // What the driver keeps of the log, the analytics and the requests is no part of the game.
        game.TakeLog();
        game.services.events.clear();
        game.network.requests.clear();
        game.device.haptics.clear();
    };
    for (int run = 0; run < kWarmUpRuns; ++run) playARun();
    const int objects = Scenes::ObjectCount();
    const double heap = HeapMegabytes(), resident = ResidentMegabytes();
    for (auto _ : state) {
        for (int run = kWarmUpRuns; run < kRuns; ++run) playARun();
    }
    state.counters["objects"] = Scenes::ObjectCount();
    state.counters["objects growth"] = Scenes::ObjectCount() - objects;
    state.counters["heap MB growth"] = HeapMegabytes() - heap;
    state.counters["resident MB growth"] = ResidentMegabytes() - resident;
    state.counters["faults"] = Count(game.FaultLines());
}
BENCHMARK(ManyRuns)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The processor time of every thread of the process, in milliseconds.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Plays and draws a frame, and adds the processor time that it took on all threads. On a software renderer most of
// it is the drawing.
void DrawAFrame(Driver& game, Display& display, double& processorMilliseconds) {
    const double start = ProcessorMilliseconds();
    DrawAFrame(game, display);
    processorMilliseconds += ProcessorMilliseconds() - start;
}

// A drawn frame's processor time, and the cores that the game would take at 60 frames a second.
void CountProcessorTime(benchmark::State& state, double processorMilliseconds) {
    const double perFrame = processorMilliseconds / static_cast<double>(state.iterations());
    state.counters["processor ms"] = perFrame;
    state.counters["cores at 60 a second"] = perFrame * Driver::kFramesPerSecond / 1000;
}

// The menu at rest, as a player who has just won three levels finds it: chapter 4, with the tutorial that points at
// the inventory. Each frame is played and drawn.
void DrawnFrameOfTheMenu(benchmark::State& state) {
    OffscreenContext context{kWidth, kHeight};
    Display display;
    Driver game;
    game.Set("FirstChapterAutoEntry", 1);
    game.Set("LevelIndex", 3);
    game.Launch();
    game.Step(3);
    display.Draw(kWidth, kHeight);  // fills the atlas

    double processorMilliseconds = 0, drawnAnew = 0;
    for (auto _ : state) {
        DrawAFrame(game, display, processorMilliseconds);
        drawnAnew += display.LastFrame().drawnAnew;
    }
    CountProcessorTime(state, processorMilliseconds);
    state.counters["software renderer"] = display.SparesTheRenderer();
    state.counters["share drawn anew"] = drawnAnew / static_cast<double>(state.iterations());
}
BENCHMARK(DrawnFrameOfTheMenu)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

// Draws one frame of each tenth of a second, through the middle of a level.
void DrawnFrameOfARun(benchmark::State& state) {
    OffscreenContext context{kWidth, kHeight};
    Display display;
    Driver game;
    LaunchToMenu(game);
    Bot bot(game, {.invulnerable = true});
    bot.StartLevel();
    bot.Play(20);
    display.Draw(kWidth, kHeight);  // fills the atlas

    int drawCalls = 0;
    double processorMilliseconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bot.Play(0.1f);
        state.ResumeTiming();
        DrawAFrame(game, display, processorMilliseconds);
        drawCalls = std::max(drawCalls, display.LastFrame().drawCalls);
    }
    state.counters["most draw calls"] = drawCalls;
    state.counters["resident MB"] = ResidentMegabytes();
    state.counters["peak resident MB"] = PeakResidentMegabytes();
    CountProcessorTime(state, processorMilliseconds);
}
BENCHMARK(DrawnFrameOfARun)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
