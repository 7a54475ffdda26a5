#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Ember {

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A broken promise of the reader: libFuzzer keeps the input that did it.
inline void FuzzRequire(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "Fault: %s\n", promise);
    std::abort();
}

} // namespace Ember
