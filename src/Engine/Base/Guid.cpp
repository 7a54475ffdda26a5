#include "Engine/Base/Guid.h"

#include "Engine/Base/Random.h"

#include <fmt/format.h>

namespace Ember {

Guid Guid::New() {
    thread_local Random high(Random::NewSeed());
    thread_local Random low(Random::NewSeed());
    return {(high.NextBits() & ~std::uint64_t{0xF000}) | 0x4000, low.NextBits() >> 2 | std::uint64_t{1} << 63};
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", High >> 32, High >> 16 & 0xFFFF, High & 0xFFFF, Low >> 48,
                       Low & 0xFFFF'FFFF'FFFF);
}

} // namespace Ember
