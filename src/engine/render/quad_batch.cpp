/*
 * Gathers quads into as few draw calls as their order allows. Add and AddSolid hand out room for a
 * quad's four vertices, which the caller fills in before asking for the next, as that may flush
 * the batch or move the recorded vertices. Within a batch, the quads up to effectsEnd use the
 * effects shader and the rest the plain one, while solid quads have batches to themselves. Flush
 * draws what is waiting from the mapped buffers or, between Record and DrawRecorded, notes it as a
 * Call that DrawRecorded draws later.
 */
#include "engine/render/quad_batch.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr int kMostQuads = 8192;  // their vertices can be counted in 16 bits
// In pixels: plain quads that cover more than this get the plain shader, even at the price of
// another draw call. Smaller groups next to effects quads go through the effects shader with
// kNoEffects.
constexpr float kAreaWorthACall = 20000;

// Full saturation, no thickening, a full radial fill, no shine and no tiling: the effects shader draws a plain quad
// with these as the plain shader does.
constexpr QuadEffects kNoEffects{.local = {}, .tile = {}, .shine = {}, .effects = {1, 1, 1, 0}};

// Points an attribute of the bound vertex array at floats in the bound buffer.
void Attribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // GL takes the offset into the bound buffer as a pointer.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

// The attributes of quad_plain.vert, with which quad_effects.vert begins.
void ReadVertices(unsigned buffer) {
    // An attribute remembers the buffer that is bound when it is set, so the binding comes first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Attribute(0, 4, sizeof(QuadVertex), offsetof(QuadVertex, position));  // and the uv that follows it
    Attribute(1, 4, sizeof(QuadVertex), offsetof(QuadVertex, multiply));
    Attribute(2, 3, sizeof(QuadVertex), offsetof(QuadVertex, add));
}

// Room for the most quads, kept for as long as the buffer lives.
template <class Vertex>
void Reserve(unsigned buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Without data this only sets the size, which MapToWrite relies on when it maps the whole
    // range.
    glBufferData(GL_ARRAY_BUFFER, kMostQuads * 4 * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
}

// The vertices are written straight into the buffer, without a copy of our own. The buffer's last contents are given
// up, so that no driver waits for the draws that read them.
template <class Vertex>
Vertex* MapToWrite(unsigned buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The old contents are undefined from here on, so each quad that is drawn must be fully
    // written. A buffer that is still mapped cannot be mapped again, which is why Add and AddSolid
    // first check their pointers.
    void* vertices = glMapBufferRange(GL_ARRAY_BUFFER, 0, kMostQuads * 4 * sizeof(Vertex),
                                      GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!vertices)
        throw std::runtime_error(fmt::format("Cannot write a buffer of vertices: GL error {:#x}", glGetError()));
    return static_cast<Vertex*>(vertices);
}

void Unmap(unsigned buffer) {
    // GL refuses to draw from a mapped buffer, so this comes before each draw.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glUnmapBuffer(GL_ARRAY_BUFFER);
}

}  // namespace

QuadBatch::QuadBatch() {
    glGenVertexArrays(1, &plainArray);
    glGenVertexArrays(1, &effectsArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &effectsBuffer);
    glGenBuffers(1, &indexBuffer);
    Reserve<QuadVertex>(vertexBuffer);
    Reserve<QuadEffects>(effectsBuffer);

    std::vector<std::uint16_t> indices;
    // Each quad becomes two triangles that share the diagonal from corner 0 to corner 2: quad 1
    // has the indices 4, 5, 6, 4, 6, 7.
    for (int quad = 0; quad < kMostQuads; ++quad)
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    glBindVertexArray(plainArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(indices[0]), indices.data(), GL_STATIC_DRAW);
    ReadVertices(vertexBuffer);

    glBindVertexArray(effectsArray);
    // The index buffer's binding belongs to the vertex array, so the second array needs its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    ReadVertices(vertexBuffer);
    // ReadVertices has left the vertex buffer bound, and the attributes below must read the other
    // one.
    glBindBuffer(GL_ARRAY_BUFFER, effectsBuffer);
    Attribute(3, 2, sizeof(QuadEffects), offsetof(QuadEffects, local));
    Attribute(4, 4, sizeof(QuadEffects), offsetof(QuadEffects, tile));
    Attribute(5, 4, sizeof(QuadEffects), offsetof(QuadEffects, shine));
    Attribute(6, 4, sizeof(QuadEffects), offsetof(QuadEffects, effects));
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &effectsBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &effectsArray);
    glDeleteVertexArrays(1, &plainArray);
}

QuadBatch::Slot QuadBatch::Add(const Texture& quadTexture, bool needsEffects, float pixelArea) {
    // An effects quad takes the plain quads before it into the effects range. If they cover 5000
    // pixels that is accepted; at 25000 the batch is flushed first, so that the plain shader draws
    // them.
    if (solid || &quadTexture != texture || quads == kMostQuads || (needsEffects && plainArea > kAreaWorthACall))
        Flush();
    texture = &quadTexture;
    if (!recording && !vertices) vertices = MapToWrite<QuadVertex>(vertexBuffer);
    // Mapped at the first effects quad, so that batches without one never touch this buffer.
    if (!recording && needsEffects && !effects) effects = MapToWrite<QuadEffects>(effectsBuffer);
    const int quad = quads++;
    pixelsDrawn += pixelArea;
    plainArea = needsEffects ? 0 : plainArea + pixelArea;
    if (!needsEffects) return {VerticesOf(quad), nullptr};

    // The plain quads since the last effects quad are drawn with it.
    GiveNoEffects(effectsEnd, quad);
    effectsEnd = quads;
    // The order matters in a recording: VerticesOf makes room for the quad in both vectors, and
    // EffectsOf relies on it.
    return {VerticesOf(quad), EffectsOf(quad)};
}

QuadVertex* QuadBatch::AddSolid(float pixelArea) {
    // On an empty batch Flush does nothing, so the first solid quad costs no call.
    if (!solid || quads == kMostQuads) Flush();
    solid = true;
    if (!recording && !vertices) vertices = MapToWrite<QuadVertex>(vertexBuffer);
    const int quad = quads++;
    pixelsDrawn += pixelArea;
    return VerticesOf(quad);
}

// Of the quads waiting, counted from the first of them.
QuadVertex* QuadBatch::VerticesOf(int quad) {
    if (!recording) return &vertices[quad * 4];
    const std::size_t end = static_cast<std::size_t>(firstRecorded + quad + 1) * 4;
    // Both vectors grow together, so one index serves for both. With 10 quads recorded and quad 2
    // waiting, end is 52 and the quad starts at 48.
    if (recordedVertices.size() < end) {
        recordedVertices.resize(end);
        recordedEffects.resize(end);
    }
    return &recordedVertices[end - 4];
}

QuadEffects* QuadBatch::EffectsOf(int quad) {
    return recording ? &recordedEffects[static_cast<std::size_t>(firstRecorded + quad) * 4] : &effects[quad * 4];
}

void QuadBatch::GiveNoEffects(int firstQuad, int endQuad) {
    // An empty range must not reach EffectsOf: in a recording, its first quad may not have room
    // yet.
    if (firstQuad < endQuad)
        std::fill(EffectsOf(firstQuad), EffectsOf(firstQuad) + (endQuad - firstQuad) * 4, kNoEffects);
}

void QuadBatch::Record() {
    // Finishes what was waiting in the mode so far, before the recording starts from nothing.
    Flush();
    recording = true;
    calls.clear();
    recordedVertices.clear();
    recordedEffects.clear();
    firstRecorded = 0;
}

void QuadBatch::Flush() {
    if (quads == 0) return;
    if (recording) {
        // The choice between shaders is made now, as it is when drawing directly, and the call
        // keeps the result.
        if (!solid && effectsEnd > 0 && plainArea <= kAreaWorthACall) {
            GiveNoEffects(effectsEnd, quads);
            effectsEnd = quads;
        }
        // The call counts quads from the start of the recording: after 100 recorded quads, 5 with
        // effects out of 8 give 100, 105 and 108. A solid call has no effects quads, so its
        // effectsEnd equals its first.
        calls.push_back(
            {solid ? nullptr : texture, solid, firstRecorded, firstRecorded + effectsEnd, firstRecorded + quads});
        firstRecorded += quads;
        quadsDrawn += quads;
        if (solid) solidQuadsDrawn += quads;
        texture = nullptr;
        quads = effectsEnd = 0;
        plainArea = 0;
        solid = false;
        return;
    }
    glEnable(GL_BLEND);
    // Colors are expected to be multiplied by their alpha already. What has color but an alpha of
    // 0 is therefore added to the picture.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (solid) {
        Unmap(vertexBuffer);
        // The null pointer makes the next quad map the buffer again.
        vertices = nullptr;
        Draw(solidShader, plainArray, 0, quads);
        quadsDrawn += quads;
        solidQuadsDrawn += quads;
        quads = 0;
        solid = false;
        return;
    }

    texture->Bind();

    // A few plain quads at the end are not worth a call. With effectsEnd 5 and 8 quads, 900 plain
    // pixels make one effects call of 8, and 30000 make two calls, of 5 and 3. The effects have to
    // be filled in before their buffer is unmapped.
    if (effectsEnd > 0 && plainArea <= kAreaWorthACall) {
        GiveNoEffects(effectsEnd, quads);
        effectsEnd = quads;
    }
    Unmap(vertexBuffer);
    vertices = nullptr;
    if (effects) {
        Unmap(effectsBuffer);
        effects = nullptr;
    }
    // The effects quads were added first, so drawing them first keeps the order in which quads
    // cover each other. An empty range makes no call.
    Draw(effectsShader, effectsArray, 0, effectsEnd);
    Draw(plainShader, plainArray, effectsEnd, quads);

    quadsDrawn += quads;
    texture = nullptr;
    quads = effectsEnd = 0;
    plainArea = 0;
}

void QuadBatch::DrawRecorded(const Substitute& quadsOf) {
    // Runs while still recording, so that the last waiting quads become a call too. The calls stay
    // until the next Record, so they can be drawn more than once.
    Flush();
    recording = false;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Call& call : calls) {
        if (!call.solid) call.texture->Bind();
        const auto draw = [&](const Shader& shader, unsigned array, int first, int end, bool withEffects) {
            copies.clear();
            copiedEffects.clear();
            for (int quad = first; quad < end; ++quad) {
                const std::size_t before = copies.size();
                if (quadsOf) {
                    // May append nothing, which leaves the quad out. For an effects quad it must
                    // otherwise append four vertices, as four effects are added beside them.
                    quadsOf(call, quad, copies);
                } else {
                    copies.insert(copies.end(), &recordedVertices[quad * 4], &recordedVertices[quad * 4] + 4);
                }
                // Only a quad drawn whole keeps its effects, which are given for its corners.
                if (withEffects && copies.size() > before)
                    copiedEffects.insert(copiedEffects.end(), &recordedEffects[quad * 4],
                                         &recordedEffects[quad * 4] + 4);
            }
            DrawCopies(shader, array, copies, copiedEffects);
        };
        draw(effectsShader, effectsArray, call.first, call.effectsEnd, true);
        draw(call.solid ? solidShader : plainShader, plainArray, call.effectsEnd, call.end, false);
    }
}

void QuadBatch::DrawSolid(std::span<const QuadVertex> quads) {
    // Leaves blending as it finds it. No directly drawn quads may be waiting, because the vertex
    // buffer would still be mapped.
    DrawCopies(solidShader, plainArray, quads, {});
}

void QuadBatch::DrawCopies(const Shader& shader, unsigned array, std::span<const QuadVertex> quads,
                           std::span<const QuadEffects> quadEffects) {
    // Counts vertices, not quads: 10000 quads are 40000 vertices, drawn as 32768 and then 7232.
    // Effects, if given, are read at the same positions, so there must be as many of them as
    // vertices.
    for (std::size_t first = 0; first < quads.size(); first += kMostQuads * 4) {
        const std::size_t count = std::min<std::size_t>(quads.size() - first, kMostQuads * 4);
        std::copy_n(quads.begin() + first, count, MapToWrite<QuadVertex>(vertexBuffer));
        Unmap(vertexBuffer);
        if (!quadEffects.empty()) {
            std::copy_n(quadEffects.begin() + first, count, MapToWrite<QuadEffects>(effectsBuffer));
            Unmap(effectsBuffer);
        }
        Draw(shader, array, 0, static_cast<int>(count / 4));
    }
}

void QuadBatch::Draw(const Shader& shader, unsigned array, int firstQuad, int endQuad) {
    // Returning here also keeps empty ranges out of drawCalls.
    if (firstQuad == endQuad) return;
    shader.Use();
    glBindVertexArray(array);
    // The last argument is an offset in bytes into the index buffer: six indices of two bytes a
    // quad, so quad 5 starts at 60.
    glDrawElements(
        GL_TRIANGLES, (endQuad - firstQuad) * 6, GL_UNSIGNED_SHORT,
        reinterpret_cast<const void*>(firstQuad * 6 * sizeof(std::uint16_t)));  // NOLINT(performance-no-int-to-ptr)
    ++drawCalls;
}
