#pragma once

#include <cstddef>

namespace Ember {

/// What a frame asked of the graphics driver.
struct FrameStats {
    std::size_t DrawCalls = 0;
    std::size_t Triangles = 0;
};

} // namespace Ember
