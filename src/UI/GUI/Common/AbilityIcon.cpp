/*
 * Ties one ability to a picture, a disabled overlay and a click event; the click handler reads the
 * model at the moment of the click, so one subscription serves each later Setup.
 */
#include "UI/GUI/Common/AbilityIcon.h"

#include "Core/Model/Abilities.h"
#include "Core/Resource/IResourceManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"

namespace Ember {

AbilityIcon::AbilityIcon(Node& node, const Parts& parts) : Component(node), _parts(parts) {
    Keep(parts.Click.Clicked.Subscribe([this] {
        // Before the first Setup there is no model, and a click raises nothing.
        if (_model)
            OnClick.Raise(*_model);
    }));
}

void AbilityIcon::Setup(IResourceManager& resources, const IAbility& ability, bool enabled) {
    _model = &ability;
    _parts.Icon.Picture = resources.GetSpriteByName(ability.Icon, ResourceGroup::abilities);
    // Only the overlay follows `enabled`; the click handler does not look at it.
    _parts.Disabled.SetActive(!enabled);
}

} // namespace Ember
