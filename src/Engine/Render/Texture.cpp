/*
 * Makes textures that know their size at once but give up their pixels only through `Decode`. One
 * from a file keeps just the path, one from a bitmap keeps the pixels.
 */
#include "Engine/Render/Texture.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace Ember {
namespace {

Vec2 ReadPngSize(const std::filesystem::path& file) {
    // The signature, the length and name of the first chunk, then width and height.
    std::array<char, 24> header{};
    std::ifstream stream(file, std::ios::binary);
    // A missing file or one shorter than 24 bytes fails the read and throws as well.
    if (!stream.read(header.data(), header.size()) || std::string_view(header.data(), 4) != "\x89PNG") {
        throw std::runtime_error("Not a PNG picture: " + file.string());
    }
    const auto bigEndian = [&](std::size_t offset) {
        std::uint32_t value = 0;
        for (std::size_t i = offset; i < offset + 4; ++i) {
            // Without the cast, a byte of 0x80 or more could be extended as a negative number. The
            // bytes 00 00 04 38 give 1080.
            value = value << 8 | static_cast<std::uint8_t>(header[i]);
        }
        return static_cast<float>(value);
    };
    return {bigEndian(16), bigEndian(20)};
}

} // namespace

std::shared_ptr<const Texture> Texture::FromFile(const std::filesystem::path& file) {
    std::shared_ptr<Texture> texture(new Texture);
    texture->_size = ReadPngSize(file);
    texture->_file = file;
    return texture;
}

std::shared_ptr<const Texture> Texture::FromBitmap(Bitmap bitmap) {
    std::shared_ptr<Texture> texture(new Texture);
    texture->_size = Vec2(bitmap.Width, bitmap.Height);
    texture->_bitmap = std::move(bitmap);
    return texture;
}

Bitmap Texture::Decode() const {
    // Nothing is cached: each call for a file reads and decodes it again.
    return _file.empty() ? _bitmap : Bitmap::Load(_file);
}

} // namespace Ember
