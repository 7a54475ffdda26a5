#pragma once

#include "Game/Meta/FieldMetaService.h"

namespace Ember {

class AssetSystem;
class VirtualCameraManager;

/// The village, with the hearth burning and the player's units standing about it.
MetaIdleScene& BuildHomeScene(Node& root, AssetSystem& assets, const VirtualCameraManager& cameras);

} // namespace Ember
