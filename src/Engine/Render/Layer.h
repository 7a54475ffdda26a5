#pragma once

#include <cstdint>

namespace Ember {

/// The layers of `Node::SetLayer`.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int World = 1;
inline constexpr int UI = 2;
} // namespace Layers

/// One bit for each layer.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

} // namespace Ember
