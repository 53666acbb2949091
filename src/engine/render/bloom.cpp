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
        const float share = volume->weight / totalWeight;
        look = {Lerp(look.intensity, volume->intensity, share), Lerp(look.threshold, volume->threshold, share),
                Lerp(look.tint, volume->tint, share)};
    }
    look.intensity *= Clamp01(totalWeight);
    return look;
}

Bloom::Bloom(Pixels size, int screenHeight) : glow(Shrunk(size, screenHeight / kTightHaloRows)) {
    const float tightShrink = screenHeight / kTightHaloRows;
    float shrink = std::min<float>(kFirstShrink, tightShrink);
    do {
        chain.emplace_back(Shrunk(size, shrink));
        shrink *= 2;
    } while (shrink < tightShrink);
    for (float factor : {1, 1, 2, 2, 2}) chain.emplace_back(Shrunk(size, tightShrink * factor));
}

int Bloom::Spread(const Texture& scene, const BloomLook& look, const BloomShaders& shaders, bool sceneUpsideDown) {
    if (look.intensity <= 0) {
        glow.Clear(kTransparent);
        return 0;
    }

    chain.front().DrawInto();
    scene.Bind();
    shaders.extract.Set("reach", 0.25f / Vec2(chain.front().Size()));
    shaders.extract.Set("threshold", look.threshold);
    shaders.extract.Set("upsideDown", sceneUpsideDown ? 1.0f : 0.0f);
    shaders.extract.Cover();

    for (int i = 1; i < Count(chain); ++i) {
        chain[i].DrawInto();
        chain[i - 1].Bind();
        shaders.blur.Set("reach", kBlurReach / Vec2(chain[i].Size()));
        shaders.blur.Cover();
    }

    glow.DrawInto();
    chain[Count(chain) - 4].Bind();
    chain.back().Bind(1);
    shaders.combine.Set("strength", look.tint.Scaled(look.intensity));
    shaders.combine.Cover();
    return Count(chain) + 1;
}
