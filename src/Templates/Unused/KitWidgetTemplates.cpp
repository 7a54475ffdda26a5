/*
 * Builds a strip for a line of text and a slot machine window, and returns the parts that their
 * controllers need. Nothing here spins or picks a result: the slot machine only receives its
 * icons, the symbols to show in them and the multiplier texts.
 */
#include "Templates/Unused/KitWidgetTemplates.h"

#include "Core/View/BaseWindowView.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Templates/Kit.h"

namespace Ember {

TextLabel& BuildTextPopup(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    RectOf(root).Place(Placement::Centered({1033, 166}));
    kit.AddImage(root, "Strip", "plate", Placement::Fill(), Theme::NightDark.WithAlpha(0.9f));
    TextLook look = Theme::Heading();
    // Changes a copy of the theme's look, so other headings are unaffected; a long line shrinks
    // from 52 to 28 at the least.
    look.Style.MinSize = 28.0f;
    return kit.AddText(root, "PopupText", look, Placement::Fill({40, 16, 40, 16}));
}

SlotMachineLayout BuildSlotMachine(Node& root, const Kit& kit) {
    root.Add<BaseWindowView>();
    const WindowWidget window = kit.AddWindow(root, {.TitleTerm = "runmode_slots", .Size = {940, 960}});
    Image& frame = kit.AddImage(window.Content, "Reels", "panel_dark", Placement::TopStrip(340, {30, 0, 30, 30}));
    // The content is 940 - 112 = 828 wide. The frame's margins and this inset leave 828 - 60 - 48
    // = 720, and three reels with their gaps take 3 * 220 + 2 * 24 = 708.
    Node& reels = AddRow(frame.GetNode(), "ReelRow", Placement::Fill(Insets::All(24)), {.Spacing = 24});
    std::vector<Image*> slots;
    for (int i = 0; i < 3; ++i) {
        Image& well = kit.AddImage(reels, fmt::format("Reel{}", i), "inset", Placement::Centered({220, 280}));
        slots.push_back(&kit.AddIcon(well.GetNode(), "Symbol", "icon_star", Placement::Fill(Insets::All(26))));
    }
    // The reels end at 30 + 340 = 370 from the top, so an inset of 400 leaves a gap of 30.
    Image& plate = kit.AddImage(window.Content, "Result", "inset", Placement::TopStrip(130, {30, 0, 30, 400}));
    TextLabel& text = kit.AddText(plate.GetNode(), "ResultText", Theme::Heading(), Placement::Fill(Insets::All(16)));
    Button& spin = kit.AddButton(window.Content, "SpinButton",
                                 {.Tone = ButtonColor::Yellow, .Term = "runmode_spin", .Icon = "icon_dice"},
                                 Placement::Docked(Anchor::Bottom, {0, 40}, {520, 150}))
                       .Click;
    std::vector<std::shared_ptr<const Sprite>> symbols;
    for (const char* name : {"icon_gold", "icon_star", "icon_crown", "icon_key_hero", "icon_elixir", "icon_shard"})
        symbols.push_back(kit.SpriteOf(name));
    return {{slots, text, {"x1", "x2", "x3", "x5", "x10"}, symbols}, spin};
}

} // namespace Ember
