#pragma once

#include <functional>
#include <span>
#include <vector>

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
//
// While it records, the calls are kept and not drawn, so that a software renderer can compare a frame with the last
// before it draws it, and draw only what differs.
class QuadBatch {
public:
    // One call that was recorded: the quads from `first` to `effectsEnd` with the effects shader, those from there to
    // `end` with the plain one, or with the solid one and no texture.
    struct Call {
        const Texture* texture;
        bool solid;
        int first;
        int effectsEnd;
        int end;
    };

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

    // From now on keeps the calls, in place of drawing them.
    void Record();
    bool Records() const { return recording; }
    // The calls kept since Record(), all of their quads' vertices, and the effects of those that the effects shader
    // draws.
    const std::vector<Call>& Recorded() const { return calls; }
    const std::vector<QuadVertex>& RecordedVertices() const { return recordedVertices; }
    const std::vector<QuadEffects>& RecordedEffects() const { return recordedEffects; }
    // Draws the recorded calls as they would have been drawn, and stops recording. `quadsOf` may give, for a recorded
    // quad of a call, the vertices to draw in its place with the same shader: none, or its own; or, in a solid call,
    // those of parts of it. By default, its own.
    using Substitute = std::function<void(const Call& call, int quad, std::vector<QuadVertex>& into)>;
    void DrawRecorded(const Substitute& quadsOf = nullptr);
    // Draws quads with the solid shader, now.
    void DrawSolid(std::span<const QuadVertex> quads);

    int drawCalls = 0;
    int quadsDrawn = 0;
    int solidQuadsDrawn = 0;  // of them, without a texture
    double pixelsDrawn = 0;   // the area of the quads added

private:
    QuadVertex* VerticesOf(int quad);
    QuadEffects* EffectsOf(int quad);
    void GiveNoEffects(int firstQuad, int endQuad);
    void Draw(const Shader& shader, unsigned array, int firstQuad, int endQuad);
    void DrawCopies(const Shader& shader, unsigned array, std::span<const QuadVertex> quads,
                    std::span<const QuadEffects> effects);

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

    bool recording = false;
    std::vector<Call> calls;
    std::vector<QuadVertex> recordedVertices;  // four for each quad, of all the calls
    std::vector<QuadEffects> recordedEffects;  // as many, filled for the quads that the effects shader draws
    int firstRecorded = 0;                     // the first quad of those waiting
    std::vector<QuadVertex> copies;            // of recorded vertices, to be drawn
    std::vector<QuadEffects> copiedEffects;
};
