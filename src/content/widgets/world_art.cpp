/*
 * Builds things for the world in the kit's style. Art, text and particles go through `AddStyled`,
 * which makes the child and puts the look of an `ArtStyle` on its renderer; the caller gets that
 * renderer back for further settings. The burst functions only fill in settings, and nothing
 * appears until these go to `AddParticles`.
 */
#include "content/widgets/world_art.h"

#include "content/widgets/widget.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

template <class T>
T& AddStyled(SceneObject& parent, std::string name, const ArtStyle& style) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLocalPosition(style.at);
    object.SetLocalScale(style.scale);
    T& renderer = object.Add<T>();
    renderer.color = style.color;
    renderer.sortingLayer = style.layer;
    renderer.sortingOrder = style.order;
    renderer.material.additive = style.additive;
    return renderer;
}

}  // namespace

SpriteRenderer& AddArt(SceneObject& parent, std::string name, Sprite sprite, const ArtStyle& style) {
    auto& renderer = AddStyled<SpriteRenderer>(parent, std::move(name), style);
    renderer.sprite = sprite;
    return renderer;
}

Text& AddWorldText(SceneObject& parent, std::string name, float fontSize, const ArtStyle& style) {
    auto& text = AddStyled<Text>(parent, std::move(name), style);
    text.fontSize = fontSize;
    return text;
}

ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleSettings settings, const ArtStyle& style) {
    auto& particles = AddStyled<ParticleSystem>(parent, std::move(name), style);
    particles.settings = std::move(settings);
    return particles;
}

SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, SortingLayer layer, int order, float parentScale) {
    SceneObject& object = Box(parent, std::move(name)).Size(0, 0);
    // Divides the parent's scale out again: under a parent of scale 2 the child gets half the
    // constant, and 2 x 1/2 leaves the widgets at their usual size. `parentScale` must not be 0.
    object.SetLocalScale(Canvas::kWorldUnitsPerCanvasUnit / parentScale);
    auto& canvas = object.Add<Canvas>();
    canvas.sortingLayer = layer;
    canvas.sortingOrder = order;
    return object;
}

// With a reach of 1 the sparks start at a speed of 2.5 to 5 and a size of 0.11 to 0.2; with 2, at
// 5 to 10 and 0.16 to 0.3.
ParticleSettings SparkBurst(int count, float reach) {
    return {.sprite = "effects/spark",
            .burst = count,
            .duration = 0,
            .lifetime = {0.2f, 0.35f},
            .speed = {reach * 2.5f, reach * 5},
            .size = {0.06f + reach * 0.05f, 0.1f + reach * 0.1f},
            .drag = 4,
            .stretch = 1.6f};
}

ParticleSettings FlashBurst(float reach) {
    return {.sprite = "effects/glow",
            .burst = 1,
            .duration = 0,
            .lifetime = {0.16f, 0.16f},
            .size = {reach * 2, reach * 2},
            .sizeOverLife = {{0, 0.6f}, {1, 1}}};
}

ParticleSettings RingBurst(float reach) {
    return {.sprite = "effects/ring",
            .burst = 1,
            .duration = 0,
            .lifetime = {0.35f, 0.35f},
            .size = {reach * 2, reach * 2},
            .sizeOverLife = {{0, 0.15f}, {0.4f, 0.75f}, {1, 1}}};
}
