/*
 * Builds the node tree of a panel with three chests and returns pointers to the parts its view
 * works with. BuildChestPanel lays out the plate, the ribbon and the strip, then calls BuildChest
 * for each slot. Pose and chest are siblings in the strip and their two lists grow in step, so
 * index i in Poses goes with index i in Chests. The pointers lead into the tree under root and are
 * good only while that tree lives.
 */
#include "Templates/Meta/ChestPanelTemplates.h"

#include "Core/View/BaseWindowView.h"
#include "Engine/Ui/RectTransform.h"
#include "Templates/Kit.h"

namespace Ember {
namespace {

constexpr Vec2 SlotSize{300, 330};
// Leaves 20 between slots of 300; three slots span 2 × 320 + 300 = 940, inside the panel's 1020.
constexpr float SlotStep = 320;

// The closed, ready and open faces fill the same rect and none is switched off here;
// ChestPanelItem gets all three.
ChestPanelItem& BuildChest(Node& strip, const Kit& kit, const ChestPanelItem::Services& services, int index) {
    Node& root = AddRect(strip, "Chest" + std::to_string(index + 1), Placement::Centered(SlotSize));
    Button& button = kit.MakeButton(root);
    Node& glow = AddRect(root, "Glow", Placement::Centered(Vec2(300), {0, 55}));
    kit.AddRays(glow, "Rays", Placement::Fill(), Theme::Highlight.WithAlpha(0.55f));
    kit.AddImage(glow, "Halo", "fx_glow", Placement::Centered(Vec2(260)), Theme::Highlight.WithAlpha(0.8f));

    Node& chest = AddRect(root, "Picture", Placement::Centered(Vec2(220), {0, 55}));
    Node& closed = AddRect(chest, "CloseChest", Placement::Fill());
    // The ready face uses the same picture, so the grey tint and the lock are what tell the two
    // apart.
    kit.AddIcon(closed, "Chest", "chest_unit_closed", Placement::Fill()).Grey = true;
    kit.AddIcon(closed, "Lock", "icon_lock", Placement::At(Anchor::Bottom, {0, 40}, Vec2(96)));
    Node& ready = AddRect(chest, "ReadyChest", Placement::Fill());
    kit.AddIcon(ready, "Chest", "chest_unit_closed", Placement::Fill());
    kit.AddBadge(ready, "Alert", Placement::At(Anchor::TopRight, {-20, -20}, Vec2(70)));
    Node& open = AddRect(chest, "OpenChest", Placement::Fill());
    kit.AddIcon(open, "Chest", "chest_unit_open", Placement::Fill());
    kit.AddIcon(open, "Check", "icon_check", Placement::At(Anchor::BottomRight, {-30, 30}, Vec2(84)));

    TextLabel& text = kit.AddText(root, "Text", Theme::Heading().Sized(44), Placement::BottomStrip(60, {.Bottom = 6}));
    return root.Add<ChestPanelItem>(ChestPanelItem::Parts{glow, closed, ready, open, button, RectOf(chest), text},
                                    services);
}

} // namespace

ChestPanel::Parts BuildChestPanel(Node& root, const Kit& kit, const ChestPanelItem::Services& services) {
    RectOf(root).Place(Placement::Docked(Anchor::Top, {0, -430}, {1020, 520}));
    root.Add<CanvasGroup>(0.0f);
    root.Add<BaseWindowView>();
    Node& plate = kit.AddPanel(root, "Plate", "panel_wood", Placement::Fill({.Top = 60}));
    kit.AddRibbon(root, "Title", "location_chests_title", Placement::Docked(Anchor::Top, {0, 0}, {700, 140}),
                  "ribbon_green");
    // The plate starts 60 down and the strip another 80, so the chests begin at 140, where the
    // ribbon ends.
    Node& strip = AddRect(plate, "Strip", Placement::Fill({.Bottom = 20, .Top = 80}));
    ChestPanel::Parts parts;
    for (int index = 0; index < 3; ++index) {
        // Gives -320, 0 and 320. Only the poses carry this offset; each chest is built at the
        // strip's middle.
        const float x = SlotStep * static_cast<float>(index - 1);
        parts.Poses.push_back(
            &RectOf(AddRect(strip, "Pose" + std::to_string(index + 1), Placement::Centered(SlotSize, {x, 0}))));
        parts.Chests.push_back(&BuildChest(strip, kit, services, index));
    }
    return parts;
}

} // namespace Ember
