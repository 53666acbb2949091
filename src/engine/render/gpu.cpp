/*
 * Wraps OpenGL ES textures, framebuffers and shader programs in objects that create their GL names
 * when constructed and delete them when destroyed. A render target attaches a framebuffer to its
 * own texture, so what is drawn into it can be sampled, copied into another target or blitted to
 * the window. Shaders are built from asset text and fill the viewport or a set of rectangles. GL's
 * bindings are shared state: many calls here leave their own texture, framebuffer or program
 * bound, while the capability probes put the framebuffer back.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/numbers.h"
#include "engine/storage/assets.h"

namespace {

// The version has to come first in the source, so shader files must not state their own. The last
// directive makes a log's line numbers count from the file's text.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n#line 1\n";
constexpr int kLongestLog = 1024;
// Of the extensions that let a texture keep its bytes as BGRA, and that turn the picture upside down.
constexpr GLenum kBgra = 0x80E1;
constexpr GLenum kLowerLeft = 0x8CA1, kUpperLeft = 0x8CA2, kDepthAsUsual = 0x935E;

// Compares whole names between spaces, since a plain search would also find a longer name that
// merely contains this one.
bool HasExtension(std::string_view name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions) return false;
    for (std::string_view rest = extensions; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        // After the last name there is no space to skip, and removing more than is left would be
        // undefined.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

// GL may hold several error flags and hands out one a call, so it asks until none is left.
void ForgetErrors() {
    while (glGetError() != GL_NO_ERROR) continue;
}

using ClipControl = void (*)(GLenum origin, GLenum depth);

// The same for every context of the process, which all come from one driver.
ClipControl TheClipControl() {
    // The extension is checked first because a non-null address alone does not prove that the
    // driver supports the function.
    static const auto clipControl = HasExtension("GL_EXT_clip_control")
                                        ? reinterpret_cast<ClipControl>(SDL_GL_GetProcAddress("glClipControlEXT"))
                                        : nullptr;
    return clipControl;
}

void Compile(GLuint program, GLenum stage, std::string_view file) {
    const std::string name = fmt::format("shaders/{}", file);
    const std::string text = Assets::Text(name);
    const char* parts[] = {kPreamble, text.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on for as long as the program

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[kLongestLog] = "";
    glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
    throw std::runtime_error(fmt::format("{}: {}", name, log));
}

}  // namespace

Texture::Texture(Pixels size, Filter filter, Order order) : size(size), order(order) {
    glGenTextures(1, &texture);
    Bind();
    if (order == Order::Bgra) {
        // This format is unsized, which glTexStorage2D does not accept.
        glTexImage2D(GL_TEXTURE_2D, 0, kBgra, size.x, size.y, 0, kBgra, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    }
    // GL's default minifying filter expects mipmaps, and these textures have a single level.
    for (GLenum use : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, use, filter == Filter::Smooth ? GL_LINEAR : GL_NEAREST);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &texture);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void Texture::Write(Pixels corner, Pixels extent, const void* rgba) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// The storage starts undefined, hence the clear, which also leaves this target bound for drawing.
RenderTarget::RenderTarget(Pixels size, Filter filter, Order order) : Texture(size, filter, order) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Clear(kTransparent);
}

RenderTarget::~RenderTarget() {
    if (framebufferWithDepth) {
        glDeleteFramebuffers(1, &framebufferWithDepth);
        glDeleteRenderbuffers(1, &depth);
    }
    glDeleteFramebuffers(1, &framebuffer);
}

void RenderTarget::DrawInto() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Size().x, Size().y);
}

// The framebuffer's name doubles as the mark that this was tried, so a failure is remembered too
// and not tried again. Making it changes the binding, which is put back for a caller in the middle
// of drawing.
bool RenderTarget::TakesDepth() const {
    if (framebufferWithDepth) return takesDepth;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, Size().x, Size().y);
    glGenFramebuffers(1, &framebufferWithDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferWithDepth);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    takesDepth = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (!takesDepth) ForgetErrors();
    return takesDepth;
}

// Call TakesDepth first: until then the name is 0, which would bind the window's framebuffer.
void RenderTarget::DrawIntoWithDepth() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebufferWithDepth);
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::Clear(Color color) const {
    DrawInto();
    // Premultiplied like the texels: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Texture::Order RenderTarget::WindowsOrder() {
    if (!HasExtension("GL_EXT_texture_format_BGRA8888")) return Order::Rgba;
    // The extension lets a texture keep BGRA, but not every renderer draws into one.
    GLint bound = 0;
    // Read before the trial exists, because its constructor already binds its own framebuffer.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const RenderTarget trial(Pixels(1), Filter::Nearest, Order::Bgra);
    trial.DrawInto();
    const bool drawable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (!drawable) ForgetErrors();  // that the trial's clear raised
    return drawable ? Order::Bgra : Order::Rgba;
}

void RenderTarget::CopyIntoWindow(Pixels corner, bool upsideDown) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const Pixels end = corner + Size();
    // Swapped source rows make the blit mirror: at a height of 100 they run from 100 to 0, so the
    // target's topmost row lands at corner.y.
    const int bottom = upsideDown ? Size().y : 0;
    glBlitFramebuffer(0, bottom, Size().x, Size().y - bottom, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Four bytes a pixel keep rows free of padding under GL's default alignment, so the vector is
// filled without gaps. GL has to finish drawing the target before this returns.
void RenderTarget::Read(std::vector<std::uint32_t>& rgba) const {
    rgba.resize(static_cast<std::size_t>(Size().x) * Size().y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

void RenderTarget::CopyInto(const RenderTarget& target) const {
    target.DrawInto();
    // DrawInto has bound the other target for reading as well as drawing, so only the reading side
    // is switched here, and switched back after the blit.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
}

void RenderTarget::CopyInto(const RenderTarget& target, const std::vector<glm::ivec4>& rectangles,
                            bool upsideDown) const {
    target.DrawInto();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    for (const glm::ivec4& rectangle : rectangles) {
        // Turns a distance from the top into one from the bottom: at a height of 100, a rectangle
        // at y 10 that is 20 high covers rows 70 to 90. Source and destination use the same place,
        // so nothing is mirrored.
        const int bottom = upsideDown ? Size().y - rectangle.y - rectangle.w : rectangle.y;
        glBlitFramebuffer(rectangle.x, bottom, rectangle.x + rectangle.z, bottom + rectangle.w, rectangle.x, bottom,
                          rectangle.x + rectangle.z, bottom + rectangle.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
}

bool CanDrawUpsideDown() {
    return TheClipControl() != nullptr;
}

// The setting belongs to the context, not to a target, so it holds for whatever is drawn next
// until it is called with false. Without the extension it does nothing.
void DrawUpsideDown(bool upsideDown) {
    if (const ClipControl clipControl = TheClipControl())
        clipControl(upsideDown ? kUpperLeft : kLowerLeft, kDepthAsUsual);
}

Shader::Shader(std::string_view vertexFile, std::string_view fragmentFile) : program(glCreateProgram()) {
    Compile(program, GL_VERTEX_SHADER, vertexFile);
    Compile(program, GL_FRAGMENT_SHADER, fragmentFile);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLongestLog] = "";
        glGetProgramInfoLog(program, kLongestLog, nullptr, log);
        throw std::runtime_error(fmt::format("shaders/{} with shaders/{}: {}", vertexFile, fragmentFile, log));
    }
    Use();
    // Needs the program in use. `source` is left out because uniforms start at 0, and a shader
    // without `second` yields location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(program, "second"), 1);
}

Shader::~Shader() {
    if (rectangleArray) {
        glDeleteBuffers(1, &rectangleBuffer);
        glDeleteVertexArrays(1, &rectangleArray);
    }
    glDeleteProgram(program);
}

void Shader::Use() const {
    glUseProgram(program);
}

// Leaves this program in use. A name that the linked program lacks is ignored without an error.
void Shader::Set(const char* uniform, float value) const {
    Use();
    glUniform1f(glGetUniformLocation(program, uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) const {
    Use();
    glUniform2f(glGetUniformLocation(program, uniform), value.x, value.y);
}

void Shader::Set(const char* uniform, Color rgb) const {
    Use();
    glUniform3f(glGetUniformLocation(program, uniform), rgb.r, rgb.g, rgb.b);
}

// No vertex data is supplied, so the vertex shader must place the three vertices itself. Blending
// stays off afterwards; whoever blends next must enable it.
void Shader::Cover() const {
    Use();
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Shader::Cover(const std::vector<glm::ivec4>& rectangles) const {
    if (rectangles.empty()) return;
    if (!rectangleArray) {
        glGenVertexArrays(1, &rectangleArray);
        glGenBuffers(1, &rectangleBuffer);
        glBindVertexArray(rectangleArray);
        glBindBuffer(GL_ARRAY_BUFFER, rectangleBuffer);
        glEnableVertexAttribArray(0);
        // The vertex array records the buffer bound at this moment, so later calls need only
        // refill that buffer.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    }
    rectangleCorners.clear();
    for (const glm::ivec4& rectangle : rectangles) {
        const Vec2 low(rectangle.x, rectangle.y), high(rectangle.x + rectangle.z, rectangle.y + rectangle.w);
        // Two triangles that share the diagonal: (10, 20, 30, 40) spans (10, 20) to (40, 60) and
        // adds six vertices.
        for (const Vec2& corner : {low, Vec2(high.x, low.y), high, low, high, Vec2(low.x, high.y)})
            rectangleCorners.push_back(corner);
    }
    Use();
    glDisable(GL_BLEND);
    glBindVertexArray(rectangleArray);
    // The vertex array does not restore this binding, and glBufferData writes to whichever buffer
    // is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, rectangleBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rectangleCorners.size() * sizeof(Vec2)),
                 rectangleCorners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, Count(rectangleCorners));
    glBindVertexArray(0);
}
