#pragma once

#include "Core/Cameras/VirtualCameraManager.h"

namespace Ember {

class Node;

/// The main camera and the views that it moves between. Once in a world.
VirtualCameraConfig BuildCameraRig(Node& root);

} // namespace Ember
