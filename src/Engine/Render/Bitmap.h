#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Ember {

/// A picture in memory: RGBA with straight alpha, top row first.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    /// Throws when the file cannot be read as a picture.
    static Bitmap Load(const std::filesystem::path& file);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel At(int x, int y) const { return Pixels.at(static_cast<std::size_t>(y) * Width + x); }
};

} // namespace Ember
