#pragma once

#include "Engine/Base/Math.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace Ember::Gl {

/// Owns one object of the current context.
class Object {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Object(Kind kind);
    Object(Object&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    Object& operator=(Object&&) = delete;
    ~Object();

    operator std::uint32_t() const { return _name; }

private:
    Kind _kind;
    std::uint32_t _name = 0;
};

/// A linked pair of shaders. Whatever texture it samples is bound to unit 0.
class Program {
public:
    /// `defines` is put in front of both sources. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const;
    /// Also sets the uniform `uViewProjection`.
    void Use(const Mat4& viewProjection) const;

private:
    Object _program{Object::Kind::Program};
    int _viewProjection = -1;
};

/// Binds the buffer and replaces what it holds.
void Fill(std::uint32_t target, const Object& buffer, std::span<const std::byte> bytes, std::uint32_t usage);

/// One input of a vertex shader, within a record of the bound array buffer.
struct Attribute {
    std::uint32_t Location;
    int Count;
    std::uint32_t Type;
    std::size_t Offset;
    bool Normalized = false;
};
void DescribeRecords(std::span<const Attribute> attributes, std::size_t stride, bool perInstance = false);

/// Sets the filters of the bound texture and clamps it at its edges.
void SetSampling(int minifyFilter, int magnifyFilter);

/// GL takes offsets into a buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace Ember::Gl
