#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace Ember {

/// A random (version 4) identifier. It never depends on the game's seed.
struct Guid {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;

    static Guid New();

    bool IsEmpty() const { return High == 0 && Low == 0; }
    /// Lower-case hexadecimal digits in groups of 8-4-4-4-12.
    std::string ToString() const;
    auto operator<=>(const Guid&) const = default;
};

} // namespace Ember

template <>
struct std::hash<Ember::Guid> {
    std::size_t operator()(const Ember::Guid& guid) const noexcept { return guid.High ^ guid.Low; }
};
