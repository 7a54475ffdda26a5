/*
 * Wraps GL names, shader programs and buffer set-up for the render passes. An Object makes its
 * name in the constructor and deletes it in the destructor, so both need the context to be
 * current. The free functions work on what is bound at the time, so callers must bind the vertex
 * array, buffer or texture first.
 */
#include "Engine/Render/Detail/GlObjects.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Ember::Gl {
namespace {

void AttachShader(GLuint program, GLenum type, std::string_view defines, std::string_view body) {
    // The version line has to come first in a GLSL source, so the defines go in after it and not
    // ahead of the whole text.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, so its status and log can still be read
    // below. If this throws, the program is deleted as the Program being built unwinds, and the
    // shader goes with it.
    glDeleteShader(shader); // it lives on with the program

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
    }
}

} // namespace

Object::Object(Kind kind) : _kind(kind) {
    switch (kind) {
    case Kind::Buffer:
        glGenBuffers(1, &_name);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &_name);
        break;
    case Kind::Texture:
        glGenTextures(1, &_name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &_name);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &_name);
        break;
    case Kind::Program:
        _name = glCreateProgram();
        break;
    }
}

// An object that was moved from holds the name 0, which GL ignores in all of these calls.
Object::~Object() {
    switch (_kind) {
    case Kind::Buffer:
        glDeleteBuffers(1, &_name);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &_name);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &_name);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &_name);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &_name);
        break;
    case Kind::Program:
        glDeleteProgram(_name);
        break;
    }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    AttachShader(_program, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(_program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(_program, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("A shader does not link: {}", message.data()));
    }
    // Stays -1 when the linked program has no such uniform, and GL ignores a value set at -1.
    _viewProjection = glGetUniformLocation(_program, "uViewProjection");
}

void Program::Use() const {
    glUseProgram(_program);
}

void Program::Use(const Mat4& viewProjection) const {
    // Uniforms go to the program in use, so it has to be made current first. GLM stores matrices
    // by column as GL does, so nothing is transposed.
    Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
}

void Fill(std::uint32_t target, const Object& buffer, std::span<const std::byte> bytes, std::uint32_t usage) {
    glBindBuffer(target, buffer);
    // Gives the buffer a new store of exactly this size, so it may grow or shrink from call to
    // call, and draws already issued keep the old contents.
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void DescribeRecords(std::span<const Attribute> attributes, std::size_t stride, bool perInstance) {
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.Location);
        // GL notes the array buffer bound at this moment along with the pointer. One vertex array
        // can therefore read from several buffers: bind each before describing its records.
        glVertexAttribPointer(attribute.Location, attribute.Count, attribute.Type, attribute.Normalized,
                              static_cast<GLsizei>(stride), BufferOffset(attribute.Offset));
        // A divisor of 1 moves on once per instance, and 0 once per vertex.
        glVertexAttribDivisor(attribute.Location, perInstance ? 1 : 0);
    }
}

void SetSampling(int minifyFilter, int magnifyFilter) {
    // GL's default minifying filter needs mip levels, so a texture that has none must be given
    // another before it is sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifyFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace Ember::Gl
