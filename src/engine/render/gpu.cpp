#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string>

#include "engine/storage/assets.h"

namespace {

constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n#line 1\n";
constexpr int kLongestLog = 1024;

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

Texture::Texture(Pixels size, Filter filter) : size(size) {
    glGenTextures(1, &texture);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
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

RenderTarget::RenderTarget(Pixels size, Filter filter) : Texture(size, filter) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Clear(kTransparent);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
}

void RenderTarget::DrawInto() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::Clear(Color color) const {
    DrawInto();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTarget::CopyIntoWindow(Pixels corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const Pixels end = corner + Size();
    glBlitFramebuffer(0, 0, Size().x, Size().y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Read(std::vector<std::uint32_t>& rgba) const {
    rgba.resize(static_cast<std::size_t>(Size().x) * Size().y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

void RenderTarget::CopyInto(const RenderTarget& target) const {
    target.DrawInto();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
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
    glUniform1i(glGetUniformLocation(program, "second"), 1);
}

Shader::~Shader() {
    glDeleteProgram(program);
}

void Shader::Use() const {
    glUseProgram(program);
}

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

void Shader::Cover() const {
    Use();
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Shader::Cover(const std::vector<glm::ivec4>& rectangles) const {
    glEnable(GL_SCISSOR_TEST);
    for (const glm::ivec4& rectangle : rectangles) {
        glScissor(rectangle.x, rectangle.y, rectangle.z, rectangle.w);
        Cover();
    }
    glDisable(GL_SCISSOR_TEST);
}
