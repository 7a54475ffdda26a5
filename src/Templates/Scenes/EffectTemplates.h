#pragma once

#include "Core/Model/UnitKinds.h"

namespace Ember {

class AssetSystem;
class Node;

/// Builds the effect of that type. All but the whirlwind play once and end by themselves.
void BuildEffect(Node& root, VFXType type, AssetSystem& assets);

} // namespace Ember
