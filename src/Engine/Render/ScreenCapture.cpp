/*
 * Asks the source for a frame and writes it out as a PNG.
 */
#include "Engine/Render/ScreenCapture.h"

#include <stdexcept>

namespace Ember {

void ScreenCapture::SaveTo(const std::filesystem::path& file) const {
    if (!_source)
        throw std::runtime_error("Nothing draws this game, so there is no screen to capture");
    _source().SavePng(file);
}

} // namespace Ember
