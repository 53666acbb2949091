/*
 * Gives UI tests an engine with one screen canvas, puts boxes on it, feeds it a finger and reads
 * back what it draws. Finger points and drawn items share the canvas units in which boxes are
 * sized, so a test can compare them directly. Input takes effect as frames are stepped, which the
 * finger helpers do themselves.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/faults.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

inline Vec2 OnScreen(Vec2 world) {
    return world / Canvas::kWorldUnitsPerCanvasUnit;
}

// Matches a UiRect by its edges, in canvas units from the middle of the screen.
MATCHER_P4(HasEdges, left, bottom, right, top, "") {
    const Vec2 min = OnScreen(arg.WorldBounds().min);
    const Vec2 max = OnScreen(arg.WorldBounds().max);
    *result_listener << "edges " << min.x << ", " << min.y << ", " << max.x << ", " << max.y;
    // The 0.1 is a distance per corner, not per edge: 0.08 off in both x and y makes 0.113 and
    // fails.
    return glm::distance(min, Vec2(left, bottom)) < 0.1f && glm::distance(max, Vec2(right, top)) < 0.1f;
}

// Keeps what is drawn, in canvas units.
class DrawRecord : public DrawList {
public:
    struct Item {
        Bounds bounds;
        Color color;
        Material material;
        float alpha;
        bool clipped;
        int bitmapHeight;
    };

    // Quad and Sliced both end in Glyph with an empty bitmap, so one list keeps the order of
    // drawing. Of a quad's four colours only the first is kept.
    void Quad(Sprite, const Corners& corners, const std::array<Color, 4>& colors, const Material& material,
              Bounds) override {
        Glyph(0, {}, corners, colors[0], material);
    }
    void Sliced(Sprite, const Corners& corners, float, Color color, const Material& material) override {
        Glyph(0, {}, corners, color, material);
    }
    void Glyph(std::uint64_t, const Bitmap& bitmap, const Corners& corners, Color color,
               const Material& material) override {
        // Corners 0 and 2 become the bounds' min and max, which describes a shape only while it is
        // not rotated.
        items.push_back(
            {{OnScreen(corners[0]), OnScreen(corners[2])}, color, material, alpha, clip.has_value(), bitmap.height});
    }
    float PixelsPerUnit() const override { return 1 / Canvas::kWorldUnitsPerCanvasUnit; }

    std::vector<Item> items;
};

// An empty screen in a paused game. Points are in canvas units from its middle.
class UiFixture : public testing::Test {
protected:
    UiFixture() { Time::SetScale(0); }
    void TearDown() override { EXPECT_EQ(Faults::Count(), faultsExpected); }

    static UiRect& Box(Component& parent, Vec2 size, Vec2 position = {}, std::string name = "Box") {
        UiRect& rect = parent.Object().AddChild(std::move(name)).Add<UiRect>();
        rect.SetSize(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    template <class T>
    static T& BoxWith(Component& parent, Vec2 size, Vec2 position = {}, std::string name = "Box") {
        return Box(parent, size, position, std::move(name)).Object().Add<T>();
    }
    static UiRect& RectOf(const Component& component) { return *component.Get<UiRect>(); }

    static std::vector<DrawRecord::Item> Drawn(Renderer& renderer) {
        DrawRecord record;
        renderer.Draw(record);
        return record.items;
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) engine.Step(Time::kFixedStep);
    }
    void Finger(Vec2 point, bool down) {
        // Shifts the origin from the middle to a corner and scales to 0..1: the point (0, 0)
        // becomes (0.5, 0.5).
        Input::FeedPointer(point / kScreenSize + 0.5f, down);
        Step();
    }
    void Tap(Vec2 point) {
        Finger(point, true);
        Finger(point, false);
    }
    // Leaves the finger down.
    void Drag(Vec2 from, Vec2 to) {
        // Eleven frames, at 0, 0.1 and so on up to 1: the first presses at the start, the last
        // rests at the end.
        for (int step = 0; step <= 10; ++step) Finger(glm::mix(from, to, step / 10.0f), true);
    }

    Engine engine;
    Canvas& screen = Canvas::CreateScreen("Screen", SortingLayer{1});
    // Members are initialised in order, so faults raised while the engine and screen were built
    // are already counted here. A test that provokes faults has to raise this by as many.
    int faultsExpected = Faults::Count();
};
