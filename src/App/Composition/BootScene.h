#pragma once

#include "Core/Cameras/CameraManager.h"
#include "Core/Cameras/VirtualCameraManager.h"

namespace Ember {

struct EngineServices;
class Node;

/// The nodes that last for the whole game: the cameras, and the canvases that windows are put on.
struct BootScene {
    explicit BootScene(EngineServices& engine);

    VirtualCameraManager VirtualCameras;
    CameraManager Cameras;
    Node& MainCanvas;
    /// In front of everything else, for the loader and the consent window.
    Node& LoaderCanvas;
};

} // namespace Ember
