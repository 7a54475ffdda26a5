#pragma once

#include "Core/View/BaseUIController.h"

namespace Ember {

class Button;
class MetaSettingsPanel;

/// The gear at the top of the home screen, which opens and closes the settings.
class MetaSettingsButton : public BaseUIController {
public:
    struct Parts {
        MetaSettingsPanel& Panel;
        Button &CloseButton, &MainButton;
        Node& Blocker; // takes the taps around the open settings
    };

    MetaSettingsButton(Node& node, const Parts& parts);

    void OnClick();
    bool IsOpen() const { return _showed; }

private:
    Parts _parts;
    bool _showed = false;
};

} // namespace Ember
