#include "Core/Utils/MD5.h"

#include "Engine/Data/Hash.h"

#include <algorithm>
#include <cctype>

namespace Ember::MD5 {

std::string CreateMD5(std::string_view text) {
    std::string ascii;
    for (const unsigned char byte : text) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter)
            ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    std::string digest = Md5Hex(ascii);
    std::ranges::transform(digest, digest.begin(), [](char digit) { return static_cast<char>(std::toupper(digit)); });
    return digest;
}

} // namespace Ember::MD5
