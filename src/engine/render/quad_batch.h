#pragma once

#include <vector>

#include "engine/render/gpu.h"

// Colours are premultiplied by alpha. See shaders/quad_effects.frag for the last four fields.
struct QuadVertex {
    Vec2 position;
    Vec2 uv;
    glm::vec4 multiply;
    glm::vec3 add;
    Vec2 local;
    glm::vec4 tile;
    glm::vec4 shine;
    glm::vec4 effects;
};

// Collects quads and draws them in order, with one call for each stretch that shares a texture.
//
// Few quads need the effects shader, and it costs a software renderer several times as much for a pixel. Plain quads
// between them share their call, unless they cover so many pixels that a call of their own is cheaper.
class QuadBatch {
public:
    QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    // The four vertices to fill; they stay in place until the next call.
    QuadVertex* Add(const Texture& texture, bool needsEffects, float pixelArea);
    void Flush();
    const Texture* CurrentTexture() const { return texture; }

    int drawCalls = 0;
    int quadsDrawn = 0;

private:
    void Draw(const Shader& shader, int firstQuad, int endQuad);

    Shader plainShader{"quad.vert", "quad_plain.frag"};
    Shader effectsShader{"quad.vert", "quad_effects.frag"};
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;

    std::vector<QuadVertex> vertices;
    const Texture* texture = nullptr;
    int quads = 0;
    int effectsEnd = 0;   // the quads from here on are all plain
    float plainArea = 0;  // and cover this many pixels
};
