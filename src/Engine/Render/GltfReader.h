#pragma once

#include "Engine/Render/Model.h"

#include <filesystem>

namespace Ember {

/// Reads a binary glTF file into one mesh and at most one skeleton, mirrored in x into our left-handed space.
///
/// A material's name decides how it is drawn: "Team…" takes the team colour, "Glow…" is unlit, "GlowFade…" is also
/// blended. A vertex follows only its heaviest bone. Textures are ignored. Throws, naming the file, when it is damaged.
Model::Contents ReadGltf(const std::filesystem::path& file);

} // namespace Ember
