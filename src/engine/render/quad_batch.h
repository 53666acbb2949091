#pragma once

#include "engine/render/gpu.h"

// What every quad's vertex holds, and all that the plain shader reads. Colours are premultiplied by alpha.
struct QuadVertex {
    Vec2 position;
    Vec2 uv;
    glm::vec4 multiply;
    glm::vec3 add;
};

// What the effects shader reads besides, for each vertex of the quads that it draws. See shaders/quad_effects.frag.
struct QuadEffects {
    Vec2 local;
    glm::vec4 tile;
    glm::vec4 shine;
    glm::vec4 effects;
};

// Collects quads and draws them in order, with one call for each stretch that shares a texture.
//
// Few quads need the effects shader, and it costs a software renderer several times as much for a pixel. Plain quads
// between them share their call, unless they cover so many pixels that a call of their own is cheaper. Only the quads
// that the effects shader draws carry its values, in a second buffer: the plain ones stay less than half as large.
// A software renderer pays for each texel read besides, so there large quads without a picture are drawn in calls of
// their own that read none.
class QuadBatch {
public:
    // Where to write a quad's four vertices; `effects` only for a quad that needs them. They stay in place until the
    // next call.
    struct Slot {
        QuadVertex* vertices;
        QuadEffects* effects;
    };

    QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    Slot Add(const Texture& texture, bool needsEffects, float pixelArea);
    // A plain quad of the atlas's white, drawn as the plain shader draws it but without reading the texel. It is
    // worth a call of its own only where it is large and texels are dear.
    QuadVertex* AddSolid(float pixelArea);
    void Flush();
    const Texture* CurrentTexture() const { return texture; }

    int drawCalls = 0;
    int quadsDrawn = 0;
    int solidQuadsDrawn = 0;  // of them, without a texture
    double pixelsDrawn = 0;   // the area of the quads added

private:
    void GiveNoEffects(int firstQuad, int endQuad);
    void Draw(const Shader& shader, unsigned array, int firstQuad, int endQuad);

    Shader plainShader{"quad_plain.vert", "quad_plain.frag"};
    Shader effectsShader{"quad_effects.vert", "quad_effects.frag"};
    Shader solidShader{"quad_solid.vert", "quad_solid.frag"};
    unsigned plainArray = 0;    // reads the vertices
    unsigned effectsArray = 0;  // reads the vertices and their effects
    unsigned vertexBuffer = 0;
    unsigned effectsBuffer = 0;
    unsigned indexBuffer = 0;

    QuadVertex* vertices = nullptr;  // mapped while there are quads to draw
    QuadEffects* effects = nullptr;  // mapped once one of them needs effects; for the quads before effectsEnd
    const Texture* texture = nullptr;
    int quads = 0;
    bool solid = false;   // the quads waiting are all solid, and there is no texture
    int effectsEnd = 0;   // the quads from here on are all plain
    float plainArea = 0;  // and cover this many pixels
};
