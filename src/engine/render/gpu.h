#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

// Owners of OpenGL objects. They all need a current context.

using Pixels = glm::ivec2;

// 8 bits a channel, premultiplied; read and written as RGBA, whatever order it keeps them in.
class Texture {
public:
    enum class Filter { Smooth, Nearest };
    // How the texture keeps a texel's bytes. Only a render target may keep them as BGRA, the order of most windows.
    enum class Order { Rgba, Bgra };

    explicit Texture(Pixels size, Filter filter = Filter::Smooth, Order order = Order::Rgba);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Pixels Size() const { return size; }
    Order KeptAs() const { return order; }
    void Bind(int unit = 0) const;
    void Write(Pixels corner, Pixels extent, const void* rgba);

protected:
    unsigned texture = 0;

private:
    Pixels size;
    Order order;
};

// A texture that can be drawn into.
class RenderTarget : public Texture {
public:
    explicit RenderTarget(Pixels size, Filter filter = Filter::Smooth, Order order = Order::Rgba);
    ~RenderTarget();

    // The order in which windows keep a pixel's bytes, BGRA nearly everywhere, if a render target can keep them so too.
    // GL does not tell it: a window that differs takes a drawing of the copy, as it would anyway.
    static Order WindowsOrder();

    void DrawInto() const;
    // Whether it can be drawn into with a depth buffer of its own besides, to leave out pixels by their depth; the
    // first call makes the buffer.
    bool TakesDepth() const;
    void DrawIntoWithDepth() const;  // where it takes depth
    void Clear(Color color) const;   // and draws into it from now on
    // Pixel for pixel, into the window's framebuffer. A target drawn upside down, as windows keep their rows, and in
    // the window's order of bytes is a plain copy for a software renderer; any other takes a drawing of its size.
    void CopyIntoWindow(Pixels corner, bool upsideDown) const;
    void Read(std::vector<std::uint32_t>& rgba) const;  // a row at a time from the bottom, as RGBA bytes
    void CopyInto(const RenderTarget& target) const;    // of the same size, which is drawn into from now on
    // Only these rectangles, as corner and extent in pixels from the bottom left or, `upsideDown`, from the top left.
    void CopyInto(const RenderTarget& target, const std::vector<glm::ivec4>& rectangles, bool upsideDown) const;

private:
    unsigned framebuffer = 0;
    mutable unsigned framebufferWithDepth = 0;
    mutable unsigned depth = 0;
    mutable bool takesDepth = false;
};

// Whether the renderer can draw into render targets upside down, in the order in which the window keeps its rows, and
// with the window's rule for the pixels on an edge, so that nothing moves by a pixel.
bool CanDrawUpsideDown();
void DrawUpsideDown(bool upsideDown);  // from now on, where it can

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
    // Replaces only the pixels of these rectangles of the target, given as corner and extent, in one call; for shaders
    // made with rectangles.vert, whose `corner` and `extent` must say where the viewport lies.
    void Cover(const std::vector<glm::ivec4>& rectangles) const;

private:
    unsigned program = 0;
    mutable unsigned rectangleArray = 0;  // made when it first covers rectangles
    mutable unsigned rectangleBuffer = 0;
    mutable std::vector<Vec2> rectangleCorners;
};
