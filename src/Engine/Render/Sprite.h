#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Render/Texture.h"

#include <memory>
#include <string>

namespace Ember {

/// A named picture, with the borders that keep their size when it is drawn sliced.
struct Sprite {
    std::string Name;
    std::shared_ptr<const Texture> Picture;
    Vec4 Border{0.0f}; // texels: left, bottom, right, top

    Vec2 Size() const { return Picture ? Picture->Size() : Vec2(0.0f); }
};

} // namespace Ember
