#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/render/gpu.h"

class Camera;

// The enabled bloom volumes of one camera, blended.
struct BloomLook {
    static BloomLook Of(const Camera& camera);

    float intensity = 0;
    float threshold = 1;
    Color tint;

    bool operator==(const BloomLook&) const = default;
};

struct BloomShaders {
    Shader extract{"rectangles.vert", "bloom_extract.frag"};
    Shader blur{"pass.vert", "bloom_blur.frag"};
    Shader combine{"pass.vert", "bloom_combine.frag"};
};

// Spreads the light of a picture's bright pixels over a chain of ever smaller textures.
class Bloom {
public:
    // `screenHeight` is in pixels: the glow is as wide a share of the screen on every screen and in every picture.
    Bloom(Pixels size, int screenHeight);

    // Gives the number of draw calls. A scene drawn upside down gives the glow the right way up. Where `changed` gives
    // the only rectangles of the scene that changed since the last call, as corner and extent in its pixels from the
    // bottom left, the light of the rest is kept from then.
    int Spread(const Texture& scene, const BloomLook& look, const BloomShaders& shaders, bool sceneUpsideDown = false,
               const std::vector<glm::ivec4>* changed = nullptr);
    const RenderTarget& Glow() const { return glow; }

private:
    // What the first texture of the chain holds the light of.
    struct Extracted {
        float threshold;
        bool upsideDown;
        Pixels scene;
        bool operator==(const Extracted&) const = default;
    };

    std::vector<glm::ivec4> ExtractedFrom(const std::vector<glm::ivec4>& changed, Pixels scene) const;

    std::deque<RenderTarget> chain;  // ends with the tight halo and three steps to the wide one
    RenderTarget glow;
    std::optional<Extracted> extracted;
    std::optional<BloomLook> shown;  // by the glow
    std::vector<glm::ivec4> rectangles;
};
