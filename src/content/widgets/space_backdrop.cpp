#include "content/widgets/space_backdrop.h"

#include "content/widgets/palette.h"
#include "core/layers.h"
#include "engine/math/random.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace {

constexpr int kStarCount = 110;
constexpr float kFastestFall = 0.22f;  // world units a second
constexpr Vec2 kSkyExtents{Camera::kHalfWidth + 0.2f, Camera::kHalfHeight + 0.2f};

Corners Around(Vec2 center, Vec2 extents) {
    const Vec2 flipped{extents.x, -extents.y};
    return {center - extents, center + flipped, center + extents, center - flipped};
}

// Everything in the sky follows from the time alone, so it costs nothing until it is drawn and never jumps at a reload.
// The two nebulae sway so slowly that one picture of them serves for many frames; `color` tints the upper one.
class Nebulae : public Backdrop {
public:
    void Draw(DrawList& list) override {
        const Vec2 sway = Place(list);
        list.Picture(nebula, Around({-1.7f + sway.x, 2.8f}, {2.7f, 3.0f}), color.WithAlpha(0.17f), material);
        list.Picture(nebula, Around({2.1f, -1.6f + sway.y}, {2.6f, 3.1f}), Color::Hex(0x8A3DFF, 0.2f), material);
    }

    // The upper one sways across, the lower one up and down.
    Vec2 Travel() const override { return Vec2(std::sin(Time::UnscaledNow() * 0.11f) * 0.3f); }

private:
    Sprite nebula = "ui/nebula";
};

// Fall and twinkle.
class Stars : public Renderer {
public:
    void Draw(DrawList& list) override {
        const float time = Time::UnscaledNow();
        RandomGenerator layout(7);
        for (int i = 0; i < kStarCount; ++i) {
            const float nearness = std::pow(layout.Value(), 3.0f);
            const float x = layout.Range(-kSkyExtents.x, kSkyExtents.x);
            const float fallen = layout.Value() * 2 * kSkyExtents.y + time * kFastestFall * (0.15f + nearness);
            const float twinkle = 0.8f + 0.2f * std::sin(time * layout.Range(0.6f, 2.4f) + i);
            const float radius = Lerp(0.008f, 0.02f, nearness);
            list.Picture(star, Around({x, kSkyExtents.y - Repeat(fallen, 2 * kSkyExtents.y)}, {radius, radius}),
                         Color::Hex(0xC8D4FF, Lerp(0.25f, 0.75f, nearness) * twinkle), material);
        }
    }

private:
    Sprite star = "ui/disc";
};

}  // namespace

void AddSky(SceneObject& parent, Color haze) {
    SceneObject& sky = parent.AddChild("Sky");
    Nebulae& nebulae = sky.Add<Nebulae>();
    nebulae.color = haze;
    Stars& stars = sky.Add<Stars>();
    nebulae.sortingLayer = stars.sortingLayer = SortingLayers::Background;
    nebulae.sortingOrder = -101;
    stars.sortingOrder = -100;
}

SceneObject& BuildCameraAndSky() {
    SceneObject& object = SceneObject::Create("MainCamera");
    Camera& camera = object.Add<Camera>();
    camera.background = Color::Hex(0x090C24);
    camera.firstSteadyLayer = SortingLayers::Canvas;
    object.Add<BloomVolume>();
    AddSky(object, Palette::Cyan);
    return object;
}
