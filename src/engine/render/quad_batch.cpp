#include "engine/render/quad_batch.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int kMostQuads = 8192;  // their vertices can be counted in 16 bits
constexpr float kAreaWorthACall = 20000;

}  // namespace

QuadBatch::QuadBatch() : vertices(kMostQuads * 4) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);

    std::vector<std::uint16_t> indices;
    for (int quad = 0; quad < kMostQuads; ++quad)
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(indices[0]), indices.data(), GL_STATIC_DRAW);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    GLuint location = 0;
    const auto attribute = [&](int floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // GL takes the offset into the bound buffer as a pointer.
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    };
    attribute(4, offsetof(QuadVertex, position));
    attribute(4, offsetof(QuadVertex, multiply));
    attribute(3, offsetof(QuadVertex, add));
    attribute(2, offsetof(QuadVertex, local));
    attribute(4, offsetof(QuadVertex, tile));
    attribute(4, offsetof(QuadVertex, shine));
    attribute(4, offsetof(QuadVertex, effects));
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

QuadVertex* QuadBatch::Add(const Texture& quadTexture, bool needsEffects, float pixelArea) {
    if (&quadTexture != texture || quads == kMostQuads || (needsEffects && plainArea > kAreaWorthACall)) Flush();
    texture = &quadTexture;
    ++quads;
    if (needsEffects) effectsEnd = quads;
    plainArea = needsEffects ? 0 : plainArea + pixelArea;
    return &vertices[(quads - 1) * 4];
}

void QuadBatch::Flush() {
    if (quads == 0) return;
    texture->Bind();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, quads * 4 * sizeof(QuadVertex), vertices.data(), GL_STREAM_DRAW);

    if (effectsEnd > 0 && plainArea <= kAreaWorthACall) effectsEnd = quads;
    Draw(effectsShader, 0, effectsEnd);
    Draw(plainShader, effectsEnd, quads);

    quadsDrawn += quads;
    texture = nullptr;
    quads = effectsEnd = 0;
    plainArea = 0;
}

void QuadBatch::Draw(const Shader& shader, int firstQuad, int endQuad) {
    if (firstQuad == endQuad) return;
    shader.Use();
    glDrawElements(
        GL_TRIANGLES, (endQuad - firstQuad) * 6, GL_UNSIGNED_SHORT,
        reinterpret_cast<const void*>(firstQuad * 6 * sizeof(std::uint16_t)));  // NOLINT(performance-no-int-to-ptr)
    ++drawCalls;
}
