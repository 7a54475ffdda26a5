#include "Core/Utils/MD5.h"

#include "Engine/Data/Hash.h"

#include <algorithm>
#include <cctype>

namespace Ember::MD5 {

std::string CreateMD5(std::string_view text) {
    // The digest is of the text's 16-bit units, each beyond ASCII made "?". A character of four UTF-8 bytes takes two
    // such units, and so gives two.
    constexpr unsigned char FourByteLead = 0xF0;
    std::string ascii;
    for (const unsigned char byte : text) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (continuesCharacter)
            continue;
        if (byte < 0x80)
            ascii += static_cast<char>(byte);
        else
            ascii.append(byte >= FourByteLead ? 2 : 1, '?');
    }
    std::string digest = Md5Hex(ascii);
    std::ranges::transform(digest, digest.begin(), [](char digit) { return static_cast<char>(std::toupper(digit)); });
    return digest;
}

} // namespace Ember::MD5
