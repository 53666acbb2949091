/*
 * Times whole frames, simulated and drawn offscreen, for two scenes: many sprites that differ in
 * material, and a busy mix of sprites and UI panels. Each benchmark makes a Stage, which owns the
 * context, display and engine, fills it, and ends with Measure, which repeats DrawFrame and
 * reports the draw calls and quads of the last frame alone.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;

// A phone's screen at half density, with bloom.
class Stage {
public:
    Stage() {
        SceneObject& camera = SceneObject::Create("Camera");
        camera.Add<Camera>();
        camera.Add<BloomVolume>();
    }

    SpriteRenderer& Scatter(Sprite sprite, float size) {
        SceneObject& object = SceneObject::Create("Sprite");
        object.SetPosition({random.Range(-2, 2), random.Range(-4, 4)});
        object.SetAngle(random.Range(0, 360));
        SpriteRenderer& renderer = object.Add<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.size = Vec2(size);
        renderer.color = Color::FromHsv({random.Value(), 0.8f, 1});
        return renderer;
    }

    void Measure(benchmark::State& state) {
        DrawFrame();  // fills the atlas
        for (auto _ : state) DrawFrame();
        state.counters["draw calls"] = display.LastFrame().drawCalls;
        state.counters["quads"] = display.LastFrame().quads;
    }

    RandomGenerator random;

private:
    void DrawFrame() {
        engine.Step(Time::kFixedStep, [this] { display.Draw(kWidth, kHeight); });
        // Finishing inside the timed loop makes the drawing part of the frame's cost; as the
        // benchmarks use real time, any waiting here counts too.
        display.Finish();
    }

    // Members are built in this order and destroyed in reverse, so the context exists before the
    // display and outlives it. The engine is ready when the constructor's body creates the camera.
    OffscreenContext context{kWidth, kHeight};
    Display display;
    Engine engine;
};

void SpritesWithDifferentMaterials(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < state.range(0); ++i) {
        const float share = stage.random.Value();
        // The three flags repeat every 30 sprites: number 0 has them all, number 1 none, number 6
        // `additive` and `shineOn`. A share of 0.4 gives a glow of 20 and a `clipUp` of 0.2.
        stage.Scatter("icons/bolt", 0.2f).material = {.additive = i % 2 == 0,
                                                      .glow = 50 * share,
                                                      .shineOn = i % 3 == 0,
                                                      .shineLocation = share,
                                                      .hitBlend = share,
                                                      .greyscale = i % 5 == 0,
                                                      .clipUp = share / 2};
    }
    stage.Measure(state);
}
BENCHMARK(SpritesWithDifferentMaterials)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BusyFrame(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < 3; ++i) stage.Scatter("ui/nebula", 5.5f).color.a = 0.2f;
    for (int i = 0; i < 300; ++i) stage.Scatter(i % 2 ? "icons/bolt" : "icons/skull", i < 20 ? 1 : 0.3f);

    SceneObject& screen = Canvas::CreateScreen("Screen", SortingLayer{1}).Object();
    for (int row = 0; row < 10; ++row) {
        SceneObject& panel = screen.AddChild("Panel");
        panel.Add<UiRect>().SetSize({500, 120});
        // Rows sit at y = -900, -700 and so on up to 900; with a height of 120, they leave gaps of
        // 80.
        panel.SetLocalPosition({0, 200.0f * row - 900});
        panel.Add<Image>().sprite = "ui/panel";
        panel.AddChild("Label").Add<Text>().text = "Chain Lightning 48.2K";
    }
    stage.Measure(state);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
