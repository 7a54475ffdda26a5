#include "Engine/Base/Guid.h"

#include "Engine/Base/Random.h"

#include <fmt/format.h>
#include <unistd.h>

namespace Ember {

namespace {

/// Seeded once for each thread of each process: a forked child starts with a copy of its parent's state and would
/// otherwise draw its parent's next identifiers.
struct GuidSource {
    pid_t Owner = getpid();
    Random High{Random::NewSeed()};
    Random Low{Random::NewSeed()};
};

} // namespace

Guid Guid::New() {
    thread_local GuidSource source;
    if (source.Owner != getpid())
        source = GuidSource();
    return {(source.High.NextBits() & ~std::uint64_t{0xF000}) | 0x4000,
            source.Low.NextBits() >> 2 | std::uint64_t{1} << 63};
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", High >> 32, High >> 16 & 0xFFFF, High & 0xFFFF, Low >> 48,
                       Low & 0xFFFF'FFFF'FFFF);
}

} // namespace Ember
