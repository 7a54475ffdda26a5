/*
 * Computes an MD5 digest through OpenSSL and a CRC-32 through zlib.
 */
#include "Engine/Data/Hash.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace Ember {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    // Two digits for each byte keep the length at 32: a byte of 10 gives "0a", not "a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::uint32_t Crc32(std::string_view bytes) {
    // crc32_z takes a size_t length, so long inputs are not cut.
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

} // namespace Ember
