// The real game, played by the bot.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "core/run/game_manager.h"
#include "drive/bot/bot.h"
#include "engine/render/display.h"
#include "engine/render/offscreen_context.h"

namespace {

constexpr int kLevelIndex = 2;
constexpr int kWidth = 540;
constexpr int kHeight = 1170;

void LaunchToMenu(Driver& game) {
    game.Set("FirstChapterAutoEntry", 1);
    game.MarkTutorialsDone();
    game.Set("LevelIndex", kLevelIndex);
    game.Launch();
    Bot(game).ClearTheWay();
}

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
    for (auto _ : state) {
        state.PauseTiming();
        bot.Play(0.1f);
        state.ResumeTiming();
        game.Running().GetEngine().Step(Time::kFixedStep, [&] { display.Draw(kWidth, kHeight); });
        display.Finish();
        drawCalls = std::max(drawCalls, display.LastFrame().drawCalls);
    }
    state.counters["most draw calls"] = drawCalls;
}
BENCHMARK(DrawnFrameOfARun)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
