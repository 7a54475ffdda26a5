/*
 * Returns a factory that builds a square ability icon, with a lock overlay and a click button, on
 * each call.
 */
#include "Templates/Cards.h"

namespace Ember {

AbilityIconTemplate AbilityIcons(const Kit& kit, float size) {
    // The kit is captured by reference, so it must outlive the factory.
    return [&kit, size](Node& parent) -> AbilityIcon& {
        Node& root = AddRect(parent, "AbilityIcon", Sized(size, size));
        Image& icon = kit.AddIcon(root, "Icon", "placeholder");
        Node& disabled =
            kit.AddImage(root, "Disabled", "rounded", Placement::Fill(Insets::All(size * 0.04f)), Theme::Dim).GetNode();
        kit.AddIcon(disabled, "Lock", "icon_lock", Sized(size / 2, size / 2));
        return root.Add<AbilityIcon>(AbilityIcon::Parts{icon, disabled, kit.MakeButton(root)});
    };
}

} // namespace Ember
