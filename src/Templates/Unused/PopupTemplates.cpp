/*
 * Builds two speech bubbles on a shared background, one with a title and a description and one
 * with a row for reward cells.
 */
#include "Templates/Unused/PopupTemplates.h"

#include "Templates/Kit.h"

namespace Ember {
namespace {

void BuildBubble(Node& root, const Kit& kit, Vec2 size) {
    // With the pivot at the bottom middle, a bubble of any size extends upwards from the root's
    // position.
    RectOf(root).Place({Anchor::Center, Anchor::Center, Anchor::Bottom, {}, size});
    root.Add<Image>(kit.SpriteOf("bubble")).BlocksPointers = true;
    kit.AddIcon(root, "Tail", "bubble_tail", Placement::At(Anchor::Bottom, {0.0f, -6.0f}, Vec2(64.0f)));
}

} // namespace

Popup::Parts BuildPopup(Node& root, const Kit& kit) {
    BuildBubble(root, kit, {640.0f, 300.0f});
    // The title ends 30 + 70 = 100 below the top, and the description starts at 110.
    return {
        kit.AddText(root, "Title", Theme::Heading(), Placement::TopStrip(70.0f, Insets::All(30.0f))),
        kit.AddText(root, "Description", Theme::Body(), Placement::Fill({40.0f, 40.0f, 40.0f, 110.0f})),
    };
}

RewardPopup::Parts BuildRewardPopup(Node& root, const Kit& kit) {
    BuildBubble(root, kit, {900.0f, 400.0f});
    return {AddRow(root, "Cells", Placement::Fill(Insets::All(30.0f)), {.Spacing = 16.0f})};
}

} // namespace Ember
