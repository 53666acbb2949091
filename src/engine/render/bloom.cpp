/*
 * Mixes the bloom volumes that apply to a camera into one look, and draws the glow of a scene with
 * it. The scene's bright parts go into a small texture, are blurred down a chain of textures, and
 * a tight and a wide halo are combined into the glow. What was drawn last is remembered, so that
 * an unchanged scene costs no pass and a partly changed one renews just some texels of the first
 * texture.
 */
#include "engine/render/bloom.h"

#include "engine/render/camera.h"
#include "engine/render/renderer_registry.h"
#include "engine/scene/per_launch.h"

namespace {

constexpr int kFirstShrink = 4;        // four smooth samples see every pixel of a 4 x 4 block
constexpr float kTightHaloRows = 195;  // on the whole screen
constexpr float kBlurReach = 0.55f;    // in texels of the texture that is written

Pixels Shrunk(Pixels size, float factor) {
    return glm::max(Pixels(glm::round(Vec2(size) / factor)), 1);
}

}  // namespace

BloomLook BloomLook::Of(const Camera& camera) {
    BloomLook look;
    float totalWeight = 0;
    for (const BloomVolume* volume : PerLaunch<RendererRegistry>().bloomVolumes) {
        const bool applies = volume->camera ? volume->camera.Get() == &camera : camera.IsMain();
        if (!applies || volume->weight <= 0) continue;
        totalWeight += volume->weight;
        // Gives the weighted mean without a second loop. Intensities 2 and 6 with weights 1 and 3
        // go to 2 first, and then three quarters of the way to 6, which is 5.
        const float share = volume->weight / totalWeight;
        look = {Lerp(look.intensity, volume->intensity, share), Lerp(look.threshold, volume->threshold, share),
                Lerp(look.tint, volume->tint, share)};
    }
    // Weights that add up to less than 1 dim the glow. With no volume the intensity is 0, and
    // Spread draws nothing.
    look.intensity *= Clamp01(totalWeight);
    return look;
}

Bloom::Bloom(Pixels size, int screenHeight) : glow(Shrunk(size, screenHeight / kTightHaloRows)) {
    const float tightShrink = screenHeight / kTightHaloRows;
    float shrink = std::min<float>(kFirstShrink, tightShrink);
    // Runs at least once, so the chain has a first texture on small screens too. A height of 1560
    // shrinks by 8 for the tight halo, so the chain shrinks by 4, 8, 8, 16, 16 and 16.
    do {
        chain.emplace_back(Shrunk(size, shrink));
        shrink *= 2;
    } while (shrink < tightShrink);
    for (float factor : {1, 1, 2, 2, 2}) chain.emplace_back(Shrunk(size, tightShrink * factor));
}

int Bloom::Spread(const Texture& scene, const BloomLook& look, const BloomShaders& shaders, bool sceneUpsideDown,
                  const std::vector<glm::ivec4>* changed) {
    if (look.intensity <= 0) {
        glow.Clear(kTransparent);
        // Forgotten, so that the first frame after the glow returns extracts the whole scene.
        extracted.reset();
        shown.reset();
        return 0;
    }

    const Pixels size = chain.front().Size();
    const Extracted now{look.threshold, sceneUpsideDown, scene.Size()};
    // Old texels may stay only if threshold, orientation, size and look are all the same. A null
    // list means that the changes are unknown.
    if (changed && extracted == now && look == shown) {
        rectangles = ExtractedFrom(*changed, scene.Size());
        if (rectangles.empty()) return 0;  // the glow stays as it is
    } else {
        rectangles.assign(1, {0, 0, size});
    }
    extracted = now;
    shown = look;
    chain.front().DrawInto();
    scene.Bind();
    shaders.extract.Set("corner", Vec2(0));
    shaders.extract.Set("extent", Vec2(size));
    shaders.extract.Set("reach", 0.25f / Vec2(size));
    shaders.extract.Set("threshold", look.threshold);
    shaders.extract.Set("upsideDown", sceneUpsideDown ? 1.0f : 0.0f);
    shaders.extract.Cover(rectangles);

    for (int i = 1; i < Count(chain); ++i) {
        chain[i].DrawInto();
        chain[i - 1].Bind();
        shaders.blur.Set("reach", kBlurReach / Vec2(chain[i].Size()));
        shaders.blur.Cover();
    }

    glow.DrawInto();
    // Fourth from the end is the second texture of the tight halo, and the last one is the wide
    // halo.
    chain[Count(chain) - 4].Bind();
    chain.back().Bind(1);
    shaders.combine.Set("strength", look.tint.Scaled(look.intensity));
    shaders.combine.Cover();
    // The number of passes: one for each texture of the chain and one to combine, so 7 for six
    // textures.
    return Count(chain) + 1;
}

// The texels of the first texture that take light from the rectangles of the scene: each reads the scene around its
// own place, a texel of the scene to each side with smooth samples, which also read the texels beside those.
std::vector<glm::ivec4> Bloom::ExtractedFrom(const std::vector<glm::ivec4>& changed, Pixels scene) const {
    constexpr int kSceneReach = 2;
    const Pixels size = chain.front().Size();
    std::vector<glm::ivec4> texels;
    texels.reserve(changed.size());
    for (const glm::ivec4& rectangle : changed) {
        const Vec2 from = Vec2(Pixels(rectangle.x, rectangle.y) - kSceneReach) * Vec2(size) / Vec2(scene);
        const Vec2 to =
            Vec2(Pixels(rectangle.x + rectangle.z, rectangle.y + rectangle.w) + kSceneReach) * Vec2(size) / Vec2(scene);
        // From 400 texels to 100, a change at 40 that is 8 wide reaches from 38 to 50, or 9.5 to
        // 12.5 here. Rounded outwards with one texel more, that is 8 up to 14, so 6 texels.
        const Pixels first = glm::max(Pixels(glm::floor(from)) - 1, 0);
        const Pixels end = glm::min(Pixels(glm::ceil(to)) + 1, size);
        // Drops rectangles that lie wholly outside the scene.
        if (glm::all(glm::lessThan(first, end))) texels.push_back({first, end - first});
    }
    return texels;
}
