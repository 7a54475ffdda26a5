/*
 * Builds the tab bar and the play button at the bottom of the home screen. BuildTabBar makes one
 * tab for each configured entry, records its button and window under the tab's key, and then lays
 * separators over the boundaries. A tab carries its open, idle and locked looks at once, and the
 * play button likewise holds two buttons in one place. Choosing which look shows is left to the
 * components that receive the parts.
 */
#include "Templates/Meta/HomeTemplates.h"

#include "Templates/Kit.h"
#include "UI/GUI/Meta/MainMenuButton.h"

namespace Ember {
namespace {

constexpr float BarHeight = 236;
constexpr float TabHeight = 196;
// The open tab's face reaches this far above its neighbours: 196 + 34 = 230 units in height.
constexpr float ActiveRise = 34;

struct TabLook {
    std::string_view Icon;
    Window Opens;
};

// Used twice for a tab: AddTab takes the icon and BuildTabBar takes the window.
TabLook LookOf(MetaTabs tab) {
    switch (tab) {
    case MetaTabs::Shop:
        return {"tab_shop", Window::ShopWindow};
    case MetaTabs::Upgrades:
        return {"tab_upgrades", Window::UpgradesWindow};
    case MetaTabs::Collection:
        return {"tab_collection", Window::CollectionWindow};
    case MetaTabs::Map:
        return {"tab_quests", Window::Empty};
    // Catches the home tab and also any value without a case of its own, so a new tab looks like
    // home and opens Window::Empty until it is given a case.
    default:
        return {"tab_home", Window::Empty};
    }
}

// The order of the children is the order of drawing. The icon comes after the open and idle faces,
// which share it, and before the locked face, which covers it. No look is hidden here, so
// MainMenuButton has to pick one.
MainMenuButton& AddTab(Node& row, const Kit& kit, const MetaTabInfo& info, float width) {
    Node& tab = AddRect(row, fmt::format("{}Tab", info.MetaTab), Sized(width, TabHeight));
    Button& click = kit.MakeButton(tab);
    // The open tab and the locked ones take no taps, and have looks of their own.
    click.GreyWhenDisabled = false;

    Node& active = AddRect(tab, "ActiveState", Placement::Fill({0, 0, 0, -ActiveRise}));
    // The open face runs 6 units past the tab on both sides, while the idle and locked faces stay
    // 6 inside, so the open tab overlaps its neighbours.
    kit.AddImage(active, "Face", "tab_active", Placement::Fill({-6, 0, -6, 0}));
    kit.AddImage(active, "Glow", "fx_glow", Placement::At(Anchor::Top, {0, -70}, Vec2(230)),
                 Color::White().WithAlpha(0.55f));
    Node& enabled = AddRect(tab, "EnabledState");
    kit.AddImage(enabled, "Face", "tab_idle", Placement::Fill({6, 0, 6, -4}));

    const TabLook look = LookOf(info.MetaTab);
    Image& icon = kit.AddIcon(tab, "Icon", look.Icon, Placement::At(Anchor::Top, {0, -68}, Vec2(128)));
    kit.AddLabel(active, "Label", info.LocaleKey, Theme::Value().Sized(36),
                 Placement::BottomStrip(52, {10, 14, 10, 0}));
    kit.AddLabel(enabled, "Label", info.LocaleKey, Theme::Small().Sized(30).Tinted(Theme::Cream),
                 Placement::BottomStrip(46, {10, 14, 10, 0}));

    Node& disabled = AddRect(tab, "DisabledState");
    kit.AddImage(disabled, "Face", "tab_locked", Placement::Fill({6, 0, 6, -4}), Color::White().WithAlpha(0.82f));
    kit.AddIcon(disabled, "Lock", "icon_lock", Placement::At(Anchor::Top, {0, -76}, Vec2(86)));
    kit.AddLabel(disabled, "Label", info.LocaleKey, Theme::Small().Sized(30).Tinted(Theme::Cream.WithAlpha(0.6f)),
                 Placement::BottomStrip(46, {10, 14, 10, 0}));

    Node& notif = AddRect(tab, "Notif", Placement::At(Anchor::TopRight, {-34, -26}, Vec2(64)));
    Image& glow = kit.AddImage(notif, "Glow", "fx_glow", Placement::Centered(Vec2(150)), Theme::Highlight);
    // Starts the glow fully transparent but keeps its colour, so raising the alpha is enough to
    // show it.
    glow.Tint = glow.Tint.WithAlpha(0.0f);
    kit.AddBadge(notif, "Badge", Placement::Fill());
    notif.SetActive(false);

    return tab.Add<MainMenuButton>(MainMenuButton::Parts{click, icon, active, enabled, disabled, &notif, &glow});
}

} // namespace

MetaBottomPanelController::Parts BuildTabBar(Node& root, const Kit& kit, const std::vector<MetaTabInfo>& tabs) {
    root.Add<CanvasGroup>();
    // The plate runs off the screen at the sides and below, under a system bar.
    kit.AddPanel(root, "Plate", "panel_wood", Placement::BottomStrip(BarHeight, {-40, -120, -40, 0}));

    // The 24 is the row's two side insets of 12. The minimum of 1 avoids a division by zero when
    // no tabs are configured. With a reference width of 1080, five tabs would be (1080 - 24) / 5 =
    // 211.2 units wide.
    const float width = (Canvas::ReferenceWidth - 24) / static_cast<float>(std::max<std::size_t>(tabs.size(), 1));
    Node& row = AddRow(root, "Tabs", Placement::BottomStrip(TabHeight, {12, 14, 12, 0}));
    MetaBottomPanelController::Parts parts;
    for (const MetaTabInfo& info : tabs) {
        // Both tables are keyed by the tab, so a tab listed twice would keep its last button while
        // two nodes stand in the row.
        parts.Buttons[info.MetaTab] = &AddTab(row, kit, info, width);
        parts.Windows[info.MetaTab] = LookOf(info.MetaTab).Opens;
    }
    // Over the tabs, and drawn after them.
    Node& dividers = AddRect(root, "Separators", Placement::BottomStrip(TabHeight, {12, 14, 12, 0}));
    // One separator fewer than there are tabs. Writing index + 1 < size, not index < size - 1,
    // matters because the size is unsigned and would wrap around for an empty list.
    for (std::size_t index = 0; index + 1 < tabs.size(); ++index) {
        // The boundary after this tab, measured from the same left inset as the row. The line is 4
        // wide and starts at x - 2, so it is centred on the boundary.
        const float x = width * static_cast<float>(index + 1);
        parts.Separators.push_back(&kit.AddImage(dividers, fmt::format("Separator{}", index), "",
                                                 Placement::Docked(Anchor::BottomLeft, {x - 2, 26}, {4, 130}),
                                                 Theme::WoodDark.WithAlpha(0.8f))
                                        .GetNode());
    }
    return parts;
}

// The start and stars buttons fill the same area and both stay active here, so the controller must
// show one at a time. The canvas group lies on their shared parent, so it covers the glow as well
// as both buttons.
PlayButtonController::Parts BuildPlayButton(Node& root, const Kit& kit) {
    Node& place = AddRect(root, "PlayPlace", Placement::At(Anchor::Bottom, {0, 410}, {600, 200}));
    CanvasGroup& group = place.Add<CanvasGroup>();
    kit.AddImage(place, "Glow", "fx_glow", Placement::Centered({900, 420}), Theme::Highlight.WithAlpha(0.35f));

    const ButtonWidget start =
        kit.AddButton(place, "StartButton", {.Tone = ButtonColor::Yellow, .Icon = "icon_swords"}, Placement::Fill());
    // Moves the icon to the left end, where it takes up the units from 10 to 150. The start text
    // begins at 190 and the stars text at 170, so neither runs into its icon.
    start.Icon->GetRect().Place(Placement::Docked(Anchor::Left, {10, 0}, Vec2(140)));
    TextLabel& startText =
        kit.AddText(start.Root, "StartText", Theme::Title().Sized(84), Placement::Fill({190, 36, 30, 16}));
    const ButtonWidget stars =
        kit.AddButton(place, "StarsButton", {.Tone = ButtonColor::Purple, .Icon = "icon_star"}, Placement::Fill());
    stars.Icon->GetRect().Place(Placement::Docked(Anchor::Left, {10, 0}, Vec2(140)));
    TextLabel& starsText =
        kit.AddText(stars.Root, "StarsText", Theme::Title().Sized(64), Placement::Fill({170, 36, 40, 16}));
    return {start.Click, stars.Click, startText, starsText, group};
}

} // namespace Ember
