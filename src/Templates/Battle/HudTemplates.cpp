/*
 * Builds the nodes of the battle HUD in code and returns references to the parts that their
 * components work with. Each Build function fills a root given by the caller with widgets from the
 * Kit, and small helpers make the repeated pieces: menu buttons, wave badges, power plates and
 * setting rows. Order of creation matters in the waves bar, where later badges have to cover
 * earlier links.
 */
#include "Templates/Battle/HudTemplates.h"

#include "Core/Tutorial/TutorialElements.h"
#include "Templates/Cards.h"

namespace Ember {
namespace {

/// A square button with its caption under the icon.
Button& AddMenuButton(Node& parent, const Kit& kit, std::string name, const ButtonLook& look, Vec2 corner, float x) {
    // x is the offset from the docked corner, so the left button passes 28 and the right one -28
    // to stand equally far in.
    const ButtonWidget button = kit.AddButton(parent, std::move(name), {.Tone = look.Tone, .Icon = look.Icon},
                                              Placement::Docked(corner, {x, 44}, {250, 186}));
    button.Icon->GetRect().Place(Placement::At(Anchor::Top, {0, -38}, Vec2(136)));
    kit.AddLabel(button.Root, "Label", look.Term, Theme::Value().Sized(38),
                 Placement::BottomStrip(50, {18, 28, 18, 0}));
    return button.Click;
}

CoreLevelWaveIcon AddWaveIcon(Node& parent, const Kit& kit, int offset) {
    const bool isCurrent = offset == 0;
    // Neighbours are 92 apart, and both sides are pushed 22 further out to make room for the
    // larger middle badge: offsets -2 to 2 give -206, -114, 0, 114 and 206.
    const float x = static_cast<float>(offset) * 92 + glm::sign(static_cast<float>(offset)) * 22;
    const Placement place = Placement::Centered(Vec2(isCurrent ? 112 : 70), {x, 0});
    Node& root = AddRect(parent, isCurrent ? "CurrentWave" : fmt::format("Wave{:+}", offset), place);
    if (!isCurrent) {
        // The link runs from under this badge to the edge of the next one towards the middle.
        const Vec2 link(offset < 0 ? 38 : -38, 0);
        // At offset -1 the bar spans -104 to -48 and the middle badge begins at -56, so the bar's
        // end is hidden. The fill is 9 high on a bar of 20, which leaves a rim of 5.5 above and
        // below.
        kit.AddImage(root, "Link", "", Placement::Centered({56, 20}, link), Theme::Ink);
        kit.AddImage(root, "Fill", "", Placement::Centered({56, 9}, link), offset < 0 ? Theme::Green : Theme::Night);
    }
    return {root, kit.AddBadge(root, "Badge", {}, "",
                               isCurrent    ? "badge_gold"
                               : offset < 0 ? "badge_green"
                                            : "badge_grey")
                      .Label};
}

TextLabel& AddPower(Node& root, const Kit& kit, std::string name, Vec2 corner, Color team) {
    // A left corner has x 0 and a right one x 1, so this sign mirrors plate, icon and value: the
    // plate sits at +20 on the left and -20 on the right.
    const float inwards = corner.x == 0 ? 1 : -1;
    Image& plate =
        kit.AddImage(root, std::move(name), "plate", Placement::Docked(corner, {inwards * 20, -146}, {250, 84}), team);
    kit.AddIcon(plate.GetNode(), "Icon", "stat_power", Placement::At({corner.x, 0.5f}, {inwards * 44, 4}, Vec2(76)));
    return kit.AddText(plate.GetNode(), "Value", Theme::Value(), Placement::Centered({150, 60}, {inwards * 34, 5}));
}

} // namespace

DeploymentPanel::Parts BuildDeploymentPanel(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    // The plate runs off the screen on three sides, also under a system bar.
    kit.AddPanel(root, "Plate", "panel_wood", Placement::BottomStrip(490, {-60, -200, -60, 0}));

    Button& receipts =
        AddMenuButton(root, kit, "ReceiptButton",
                      {.Tone = ButtonColor::Purple, .Term = "hud_heroes", .Icon = "icon_hero"}, Anchor::BottomLeft, 28);
    Button& upgrades = AddMenuButton(root, kit, "UpgradesButton",
                                     {.Tone = ButtonColor::Blue, .Term = "hud_upgrades", .Icon = "icon_upgrade"},
                                     Anchor::BottomRight, -28);
    // From the bottom up, this button takes 44 to 230 and the start button 340 to 476, with the
    // currency at 282 between them; all fit on the plate's 490.
    const ButtonWidget roll =
        kit.AddButton(root, "RollButton",
                      {.Tone = ButtonColor::Yellow, .Term = "hud_roll", .Icon = "icon_dice", .PriceIcon = "icon_ember"},
                      Placement::Docked(Anchor::Bottom, {0, 44}, {470, 186}));
    const AmountWidget currency =
        kit.AddCounter(root, "Currency", "icon_ember", Placement::At(Anchor::Bottom, {0, 282}, {260, 76}));
    const ButtonWidget start = kit.AddButton(root, "StartButton", {.Term = "hud_fight", .Icon = "icon_swords"},
                                             Placement::Docked(Anchor::Bottom, {0, 340}, {420, 136}));
    root.Add<TutorialWindowHub>().RegisterTutorialElement("StartButton", start.Root);
    // The braces fill Parts by position. Start, receipts and upgrades are all buttons, so swapping
    // them would compile and connect the wrong ones.
    return {start.Click, receipts, upgrades, currency.Value, {roll.Click, *roll.Price}};
}

CoreLevelWavesProgressBar::Parts BuildWavesBar(Node& root, const Kit& kit) {
    Image& shade = kit.AddImage(root, "Shade", "", Placement::TopStrip(300), Theme::Ink.WithAlpha(0.55f));
    // The tint runs from 0.55 opaque at the top to fully clear at the bottom, so the shade has no
    // hard lower edge.
    shade.BottomTint = Theme::Ink.WithAlpha(0);
    shade.GetNode().Add<OrderOverride>(-1);

    TextLabel& location =
        kit.AddText(root, "LocationText", Theme::Heading(), Placement::TopStrip(80, {160, 0, 160, 34}));
    Node& waves = AddRect(root, "Waves", Placement::At(Anchor::Top, {0, -180}, {500, 112}));
    // From the outside in, so that each badge covers the end of its neighbour's link.
    const std::vector left{AddWaveIcon(waves, kit, -2), AddWaveIcon(waves, kit, -1)};
    // Made before its inner neighbour but listed after it: creation goes outside in, while right
    // holds +1 and then +2.
    const CoreLevelWaveIcon last = AddWaveIcon(waves, kit, 2);
    const std::vector right{AddWaveIcon(waves, kit, 1), last};
    // The middle badge is created last, inside the return, and so covers the links from both
    // sides.
    return {location, waves, AddWaveIcon(waves, kit, 0), left, right};
}

CorePowerPanel::Parts BuildPowerPanel(Node& root, const Kit& kit) {
    return {AddPower(root, kit, "OurPower", Anchor::TopLeft, Theme::Player),
            AddPower(root, kit, "EnemyPower", Anchor::TopRight, Theme::Enemy)};
}

TextLabel& BuildVersionPanel(Node& root, const Kit& kit) {
    return kit.AddText(root, "VersionText", Theme::BodyOnDark().Sized(22).Left().Tinted(Theme::Cream.WithAlpha(0.6f)),
                       Placement::Docked(Anchor::TopLeft, {16, -6}, {200, 30}));
}

CoreSettingsButton::Parts BuildCoreSettings(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    Button& settings = kit.AddButton(root, "SettingsButton", {.Tone = ButtonColor::Blue, .Icon = "icon_pause"},
                                     Placement::Docked(Anchor::TopRight, {-20, -16}, Vec2(Theme::TouchSize)))
                           .Click;

    Node& popup = AddRect(root, "SettingsPopup");
    popup.Add<OrderOverride>(HudOrder::Pause);
    popup.SetActive(false);
    Node& content = kit.AddWindow(popup, {.TitleTerm = "hud_paused", .Size = {820, 860}, .Closable = false}).Content;
    // Rows are 140 high, so tops of 10 and 166 leave 16 between them.
    const SwitchView sound = AddSettingRow(content, kit, "Sound", "icon_sound", "hud_sound", 10);
    const SwitchView music = AddSettingRow(content, kit, "Music", "icon_music", "hud_music", 166);
    Button& resume = kit.AddButton(content, "ResumeButton", {.Term = "hud_resume", .Icon = "icon_play"},
                                   Placement::Docked(Anchor::Bottom, {0, 186}, {560, 150}))
                         .Click;
    Button& quit =
        kit.AddButton(content, "QuitButton", {.Tone = ButtonColor::Red, .Term = "hud_quit", .Icon = "icon_flag"},
                      Placement::Docked(Anchor::Bottom, {0, 10}, {560, 150}))
            .Click;
    return {settings, resume, quit, sound, music, popup};
}

SwitchView AddSettingRow(Node& parent, const Kit& kit, const std::string& name, std::string_view icon, std::string term,
                         float top) {
    Node& row = kit.AddImage(parent, name + "Row", "inset", Placement::TopStrip(140, {.Top = top})).GetNode();
    kit.AddIcon(row, "Icon", icon, Placement::Docked(Anchor::Left, {24, 0}, Vec2(96)));
    // The left margin of 140 clears the icon, which ends at 24 + 96 = 120, and the 220 on the
    // right is kept for the toggle.
    kit.AddLabel(row, "Caption", std::move(term), Theme::Body().Sized(46).Left(), Placement::Fill({140, 16, 220, 16}));
    return SwitchOf(kit.AddToggle(row, name + "Button", Anchor::Right, {-24, 0}));
}

} // namespace Ember
