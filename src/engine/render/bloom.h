#pragma once

#include <deque>

#include "engine/render/gpu.h"

class Camera;

// The enabled bloom volumes of one camera, blended.
struct BloomLook {
    static BloomLook Of(const Camera& camera);

    float intensity = 0;
    float threshold = 1;
    Color tint;
};

struct BloomShaders {
    Shader extract{"pass.vert", "bloom_extract.frag"};
    Shader blur{"pass.vert", "bloom_blur.frag"};
    Shader combine{"pass.vert", "bloom_combine.frag"};
};

// Spreads the light of a picture's bright pixels over a chain of ever smaller textures.
class Bloom {
public:
    // `screenHeight` is in pixels: the glow is as wide a share of the screen on every screen and in every picture.
    Bloom(Pixels size, int screenHeight);

    // Gives the number of draw calls. A scene drawn upside down gives the glow the right way up.
    int Spread(const Texture& scene, const BloomLook& look, const BloomShaders& shaders, bool sceneUpsideDown = false);
    const RenderTarget& Glow() const { return glow; }

private:
    std::deque<RenderTarget> chain;  // ends with the tight halo and three steps to the wide one
    RenderTarget glow;
};
