#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/World.h"

#include <functional>

namespace Ember {

/// Saves what the game shows. Whoever draws the world hands it the way to read a frame back.
class ScreenCapture : public WorldSystem {
public:
    using Source = std::function<Bitmap()>;

    void SetSource(Source source) { _source = std::move(source); }
    bool CanCapture() const { return static_cast<bool>(_source); }
    /// Draws the present frame into a PNG file, replacing one that is there. Throws when nothing draws this world or
    /// the file cannot be written.
    void SaveTo(const std::filesystem::path& file) const;

private:
    Source _source;
};

} // namespace Ember
