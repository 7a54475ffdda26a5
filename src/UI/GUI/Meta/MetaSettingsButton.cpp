/*
 * Keeps the settings panel, its blocker and its close button visible or hidden together, with the
 * main and close buttons sharing one toggle.
 */
#include "UI/GUI/Meta/MetaSettingsButton.h"

#include "Engine/Ui/Button.h"
#include "UI/GUI/Meta/MetaSettingsPanel.h"

namespace Ember {

MetaSettingsButton::MetaSettingsButton(Node& node, const Parts& parts) : BaseUIController(node), _parts(parts) {
    Keep(parts.MainButton.Clicked.Subscribe([this] { OnClick(); }));
    Keep(parts.CloseButton.Clicked.Subscribe([this] { OnClick(); }));
    // The hidden state set here must match the flag's initial false, or the first tap would appear
    // to do nothing.
    _parts.CloseButton.GetNode().SetActive(false);
    _parts.Blocker.SetActive(false);
    _parts.Panel.Show(false);
}

void MetaSettingsButton::OnClick() {
    _showed = !_showed;
    _parts.Panel.Show(_showed);
    _parts.Blocker.SetActive(_showed);
    _parts.CloseButton.GetNode().SetActive(_showed);
}

} // namespace Ember
