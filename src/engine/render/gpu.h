#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

// Owners of OpenGL objects. They all need a current context.

using Pixels = glm::ivec2;

// RGBA, 8 bits a channel, premultiplied.
class Texture {
public:
    enum class Filter { Smooth, Nearest };

    explicit Texture(Pixels size, Filter filter = Filter::Smooth);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Pixels Size() const { return size; }
    void Bind(int unit = 0) const;
    void Write(Pixels corner, Pixels extent, const void* rgba);

protected:
    unsigned texture = 0;

private:
    Pixels size;
};

// A texture that can be drawn into.
class RenderTarget : public Texture {
public:
    explicit RenderTarget(Pixels size, Filter filter = Filter::Smooth);
    ~RenderTarget();

    void DrawInto() const;
    void Clear(Color color) const;                      // and draws into it from now on
    void CopyIntoWindow(Pixels corner) const;           // pixel for pixel, into the window's framebuffer
    void Read(std::vector<std::uint32_t>& rgba) const;  // a row at a time from the bottom, as RGBA bytes
    void CopyInto(const RenderTarget& target) const;    // of the same size, which is drawn into from now on

private:
    unsigned framebuffer = 0;
};

// Two files of assets/shaders. Their samplers are `source`, on unit 0, and `second`, on unit 1.
class Shader {
public:
    Shader(std::string_view vertexFile, std::string_view fragmentFile);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    void Use() const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Color rgb) const;

    // Replaces every pixel of the viewport; for shaders made with pass.vert.
    void Cover() const;
    // Replaces only the pixels of these rectangles of the window, given as corner and extent.
    void Cover(const std::vector<glm::ivec4>& rectangles) const;

private:
    unsigned program = 0;
};
