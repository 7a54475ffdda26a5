#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Ember {

/// The MD5 digest as 32 lower-case hexadecimal digits. A checksum, not a protection.
std::string Md5Hex(std::string_view bytes);

/// The CRC-32 that ZIP archives use.
std::uint32_t Crc32(std::string_view bytes);

} // namespace Ember
