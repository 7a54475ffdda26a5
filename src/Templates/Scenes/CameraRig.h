#pragma once

#include "Core/Cameras/VirtualCameraManager.h"

namespace Ember {

class Node;

/// The battle camera's field of view, which is also the widest that a pinch can open it to.
inline constexpr float BattleFieldOfView = 25.0f;

/// The main camera and the views that it moves between. Once in a world.
VirtualCameraConfig BuildCameraRig(Node& root);

} // namespace Ember
