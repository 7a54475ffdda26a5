#pragma once

#include "Templates/Kit.h"
#include "UI/GUI/Common/AbilityIcon.h"
#include "UI/GUI/Common/CardFrame.h"
#include "UI/GUI/Common/SwitchView.h"

// The pieces that the battle and the home screen have in common.
namespace Ember {

/// The pictures of one of the kit's cards, for a controller to fill.
inline CardFrame FrameOf(const CardWidget& card) {
    return {card.Background, card.Portrait, card.Frame};
}

inline SwitchView SwitchOf(const ToggleWidget& toggle) {
    return {toggle.Click, toggle.On, toggle.Off};
}

/// Makes square icons named "AbilityIcon", each in the middle of its parent unless that has a layout.
AbilityIconTemplate AbilityIcons(const Kit& kit, float size);

} // namespace Ember
