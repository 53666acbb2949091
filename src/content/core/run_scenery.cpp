#include "content/core/run_scenery.h"

#include "content/scenes/main_scene.h"
#include "content/widgets/world_art.h"
#include "core/effects/in_game_parallax.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"

namespace {

// All of it is dim and blue, so that nothing is taken for a ball or a shot.
constexpr Color kDust = Color::Hex(0x8FB4FF);

struct DustLayer {
    int count;
    float speed;
    float length;
    float alpha;
};
constexpr DustLayer kDustLayers[] = {{8, 0.9f, 0.16f, 0.22f}, {5, 2.2f, 0.4f, 0.2f}, {3, 4.5f, 0.9f, 0.16f}};

// Falls out of the bottom of the screen, and comes in again somewhere along the top.
class Passing : public Component {
public:
    float speed = 0;
    float margin = 0;  // how far beyond the screen it turns round

private:
    void Update() override {
        const float edge = Camera::kHalfHeight + margin;
        Vec3 place = Object().LocalPosition() + kDown * speed * Time::Delta();
        if (place.y < -edge) place = {VisualRandom().Range(-Camera::kHalfWidth, Camera::kHalfWidth), edge};
        Object().SetLocalPosition(place);
    }
};

SpriteRenderer& AddPassing(SceneObject& scenery, Sprite sprite, Color color, Vec2 at, Vec2 size, float speed) {
    SpriteRenderer& art =
        AddArt(scenery, "Passing", sprite, {.color = color, .layer = SortingLayers::Background, .at = at});
    art.size = size;
    auto& passing = art.Object().Add<Passing>();
    passing.speed = speed;
    passing.margin = size.y;
    return art;
}

}  // namespace

void BuildRunScenery(MainScene& scene) {
    SceneObject& scenery = scene.world.AddChild("RunScenery");
    scenery.Add<InGameParallax>();
    AddPassing(scenery, "scenery/planet", kWhite, {1.75f, 1.9f}, {3.6f, 2.4f}, 0.045f);

    for (const DustLayer& layer : kDustLayers) {
        for (int i = 0; i < layer.count; ++i) {
            const float x = VisualRandom().Range(-Camera::kHalfWidth, Camera::kHalfWidth);
            const float y = Lerp(-Camera::kHalfHeight, Camera::kHalfHeight, (i + VisualRandom().Value()) / layer.count);
            AddPassing(scenery, "scenery/streak", kDust.WithAlpha(layer.alpha), {x, y}, {0.02f, layer.length},
                       layer.speed);
        }
    }
}
