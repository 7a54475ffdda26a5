#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Render/Bitmap.h"

#include <filesystem>
#include <memory>

namespace Ember {

/// A picture that can be drawn. A file is decoded only when a renderer first needs it, so a game that does not draw
/// pays nothing for its pictures.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Reads only the size. Throws when the file is not a PNG.
    static std::shared_ptr<const Texture> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<const Texture> FromBitmap(Bitmap bitmap);

    Vec2 Size() const { return _size; }
    Bitmap Decode() const;

private:
    Texture() = default;

    Vec2 _size{};
    std::filesystem::path _file; // empty for a picture made at run time
    Bitmap _bitmap;
};

} // namespace Ember
