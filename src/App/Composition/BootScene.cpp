/*
 * Creates the lasting nodes under the world's root, the camera rig and two canvases, and gives the
 * UI system its built-in fonts. The rig comes first because CameraManager is made from its main
 * camera.
 */
#include "App/Composition/BootScene.h"

#include "App/Composition/EngineServices.h"
#include "Engine/Text/Font.h"
#include "Engine/Ui/UiSystem.h"
#include "Templates/Scenes/CameraRig.h"

namespace Ember {
namespace {

constexpr int MainCanvasOrder = 0;
constexpr int LoaderCanvasOrder = 1000;

Node& AddCanvas(World& world, std::string name, int order) {
    return world.Root().AddChild(std::move(name)).Add<Canvas>(order).GetNode();
}

// The loader shows text before the group of fonts is there, and also when it never comes.
void SetBuiltInFonts(EngineServices& engine) {
    std::vector<std::shared_ptr<const Font>> fonts;
    // Each font has a guard of its own, so one that fails to load is left out and the other is
    // still tried. The list may therefore be shorter, or empty.
    for (const char* name : {"text_bold", "text_fallback"})
        Log::Guard([&] { fonts.push_back(engine.Assets.Get<Font>(name)); });
    engine.World.System<UiSystem>().Fonts().SetBuiltInFonts(std::move(fonts));
}

} // namespace

BootScene::BootScene(EngineServices& engine)
    : VirtualCameras(BuildCameraRig(engine.World.Root().AddChild("Cameras"))),
      Cameras(VirtualCameras.MainCamera()),
      MainCanvas(AddCanvas(engine.World, "MainCanvas", MainCanvasOrder)),
      LoaderCanvas(AddCanvas(engine.World, "LoaderCanvas", LoaderCanvasOrder)) {
    SetBuiltInFonts(engine);
}

} // namespace Ember
