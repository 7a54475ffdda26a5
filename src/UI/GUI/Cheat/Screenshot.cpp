/*
 * Checks for an F12 press in each update and hands the capture system the full path to write. The
 * path is built anew at each press, so a change to the public file name counts from the next shot.
 */
#include "UI/GUI/Cheat/Screenshot.h"

#include "Engine/Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/ScreenCapture.h"

namespace Ember {

Screenshot::Screenshot(Node& node, std::filesystem::path dataFolder)
    : Component(node), _dataFolder(std::move(dataFolder)) {}

void Screenshot::OnUpdate(float) {
    World& world = GetNode().GetWorld();
    if (!world.System<Input>().WasKeyPressed(Key::F12))
        return;
    const std::filesystem::path path = _dataFolder / screenshotFileName;
    world.System<ScreenCapture>().SaveTo(path);
    Log::Info("Скриншот сохранён: {}", path.string());
}

} // namespace Ember
