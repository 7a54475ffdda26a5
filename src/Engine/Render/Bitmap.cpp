/*
 * Reads picture files into tightly packed RGBA pixels and writes such pixels out as PNG, through
 * SDL surfaces that live only for the length of a call.
 */
#include "Engine/Render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Ember {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A null surface becomes an exception here, while SDL_GetError() still tells of the call that just
// failed. Any other surface is freed when its owner goes out of scope, also when a later step
// throws.
Surface Own(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) {
        throw std::runtime_error(fmt::format("Picture {}: {}", file.string(), SDL_GetError()));
    }
    return {surface, SDL_FreeSurface};
}

} // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const Surface stored = Own(IMG_Load(file.c_str()), file);
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), file);

    Bitmap bitmap{rgba->w, rgba->h, std::vector<Pixel>(static_cast<std::size_t>(rgba->w * rgba->h))};
    for (int y = 0; y < bitmap.Height; ++y) {
        // SDL may pad its rows, so pitch, counted in bytes, can exceed Width * 4. Copying row by
        // row leaves the padding out.
        std::memcpy(bitmap.Pixels.data() + y * bitmap.Width, static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(bitmap.Width) * sizeof(Pixel));
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // SDL takes the pixels as writable but only reads them.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                                                   Width * 4, SDL_PIXELFORMAT_RGBA32),
                                file);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace Ember
