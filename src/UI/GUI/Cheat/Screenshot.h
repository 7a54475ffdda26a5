#pragma once

#include "Engine/Scene/Component.h"

#include <filesystem>

namespace Ember {

class Input;
class ScreenCapture;

/// Saves what the screen shows into the player's data folder when F12 is pressed. A second press overwrites it.
class Screenshot : public Component {
public:
    Screenshot(Node& node, std::filesystem::path dataFolder);

    std::string screenshotFileName = "Screenshot.png";

protected:
    void OnUpdate(float) override;

private:
    std::filesystem::path _dataFolder;
};

} // namespace Ember
