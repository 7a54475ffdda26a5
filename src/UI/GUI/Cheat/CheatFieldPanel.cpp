/*
 * Shows or hides the debug area according to the cheat setting and ties its free-text field to a
 * stored preference, which is written when an edit ends and read back on construction.
 */
#include "UI/GUI/Cheat/CheatFieldPanel.h"

#include "Core/Utils/VersionOrigin.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/TextInput.h"

#include <charconv>

namespace Ember {

CheatFieldPanel::CheatFieldPanel(Node& node, const Parts& parts, const VersionOrigin& version, Preferences& preferences,
                                 IViewManager& /*views*/)
    : BaseUIController(node), _parts(parts), _preferences(preferences) {
    parts.DebugPanel.SetActive(version.IsCheatsEnabled());
    // The number is read and, for now, nothing more.
    Keep(parts.DiceInputField.EditEnded.Subscribe([](const std::string& text) {
        int dice = 0;
        // Text that is not a number leaves dice at 0; from_chars reports failure through its
        // result and does not throw.
        static_cast<void>(std::from_chars(text.data(), text.data() + text.size(), dice));
    }));
    Keep(parts.DebugInputField.EditEnded.Subscribe(
        [this](const std::string& text) { _preferences.SetString(DEBUG_INPUT_KEY, text); }));
    // Without a stored entry the field keeps the text it already has.
    if (preferences.HasKey(DEBUG_INPUT_KEY))
        parts.DebugInputField.SetText(preferences.GetString(DEBUG_INPUT_KEY));
    parts.ElixirsDropdown.SetOptions({});
}

} // namespace Ember
