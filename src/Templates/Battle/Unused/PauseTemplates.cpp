/*
 * Builds a pause window, a yes/no question and a currency counter, and returns the widgets that
 * their owners listen to or fill.
 */
#include "Templates/Battle/Unused/PauseTemplates.h"

#include "Core/View/BaseWindowView.h"
#include "Templates/Battle/HudTemplates.h"
#include "Templates/Kit.h"

namespace Ember {

// The setting rows start 10 and 166 below the content's top, a step of 156. The window keeps its
// default close button, which the first part dereferences.
CorePausePanel::Parts BuildPausePanel(Node& root, const Kit& kit) {
    root.Add<OrderOverride>(HudOrder::Pause);
    root.Add<BaseWindowView>();
    const WindowWidget window = kit.AddWindow(root, {.TitleTerm = "hud_paused", .Size = {820, 700}});
    return {*window.CloseButton,
            kit.AddButton(window.Content, "ExitButton",
                          {.Tone = ButtonColor::Red, .Term = "hud_quit", .Icon = "icon_flag"},
                          Placement::Docked(Anchor::Bottom, {0, 10}, {560, 150}))
                .Click,
            AddSettingRow(window.Content, kit, "Sound", "icon_sound", "hud_sound", 10),
            AddSettingRow(window.Content, kit, "Vibration", "icon_vibration", "hud_vibration", 166)};
}

// Takes the Result order of 30, so it covers a pause window at 20. It is made without a close
// button, which leaves the two answers as its only buttons.
CoreYesNoPanel::Parts BuildYesNoPanel(Node& root, const Kit& kit) {
    root.Add<OrderOverride>(HudOrder::Result);
    root.Add<BaseWindowView>();
    Node& content = kit.AddWindow(root, {.TitleTerm = "hud_confirm", .Size = {860, 400}, .Closable = false}).Content;
    const Vec2 size(340, 150);
    return {kit.AddButton(content, "YesButton", {.Term = "hud_yes"}, Placement::Docked(Anchor::Right, {}, size)).Click,
            kit.AddButton(content, "NoButton", {.Tone = ButtonColor::Red, .Term = "hud_no"},
                          Placement::Docked(Anchor::Left, {}, size))
                .Click};
}

TextLabel& BuildGachaValuePanel(Node& root, const Kit& kit) {
    return kit.AddCounter(root, "Currency", "icon_ember", Placement::Docked(Anchor::BottomLeft, {50, 320}, {260, 76}))
        .Value;
}

} // namespace Ember
