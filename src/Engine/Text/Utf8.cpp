/*
 * Converts between UTF-8 bytes and code points, one sequence at a time in each direction.
 */
#include "Engine/Text/Utf8.h"

#include <bit>

namespace Ember {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t Replacement = 0xFFFD;
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the sequence length: 0 for ASCII, 1 for a stray continuation
        // byte, 2 to 4 for a lead.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7Fu >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so that byte is decoded next on
        // its own.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            code = code << 6 | static_cast<char32_t>(text[i++] & 0x3F);
        const bool valid = length == 0 || (length >= 2 && length <= 4 && read == length && code <= 0x10FFFF);
        result += valid ? code : Replacement;
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // 0xE9 has one trailing byte: the cast keeps 0xC0 of the shifted marker, which gives 0xC3,
        // then 0xA9.
        const unsigned marker = trailing == 0 ? 0 : 0xFF80u >> trailing;
        result += static_cast<char>(marker | code >> (6 * trailing));
        for (int i = trailing; i-- > 0;)
            result += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return result;
}

} // namespace Ember
