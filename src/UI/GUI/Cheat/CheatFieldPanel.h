#pragma once

#include "Core/View/BaseUIController.h"

namespace Ember {

class Button;
class Dropdown;
class IViewManager;
class Preferences;
class TextInput;
class VersionOrigin;

/// The debug area of the dice panel. Only its free-text field does anything: it remembers its text across starts.
class CheatFieldPanel : public BaseUIController {
public:
    static constexpr std::string_view DEBUG_INPUT_KEY = "DicePanel_DebugInput";

    struct Parts {
        Node& DebugPanel;
        TextInput& DebugInputField;
        Button& DebugButton;
        TextInput& DiceInputField;
        Dropdown& ElixirsDropdown;
        Button& ActivateElixirButton;
    };

    CheatFieldPanel(Node& node, const Parts& parts, const VersionOrigin& version, Preferences& preferences,
                    IViewManager& views);

private:
    Parts _parts;
    Preferences& _preferences;
};

} // namespace Ember
