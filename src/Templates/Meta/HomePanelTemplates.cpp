/*
 * Builds the panels of the home screen under nodes that the caller supplies, and returns the
 * labels, images and buttons whose content changes later. Positions are fixed offsets from a
 * screen edge, so the panels down the middle depend on each other's heights. The level track
 * returns a template along with its nodes, and that template calls BuildMark for a mark. The
 * reload popup sits on the popup layer and returns both of its logos beside its buttons.
 */
#include "Templates/Meta/HomePanelTemplates.h"

#include "Core/Tutorial/TutorialElements.h"
#include "Core/UI/AnimatedClickButton.h"
#include "Core/View/BaseWindowView.h"
#include "Templates/Battle/HudTemplates.h"
#include "Templates/Kit.h"

namespace Ember {
namespace {

// The avatar, the rank, the power plate and the gold counter derive their heights from this value,
// so they move together when it changes.
constexpr float TopRow = -28;
// The stage caption is 220 high, so from -214 it reaches down to -434 and leaves 18 units above
// the track. A change to one of the two tops has to keep that gap.
constexpr float StageTop = -214;
// The track is 228 high and ends at -680, 20 units above the location plate, whose -700 is written
// out in BuildLocationName.
constexpr float TrackTop = -452;
constexpr float MarkWidth = 100;

// Stacks the states of a reward in one popup: the grey shadow at the back, then the closed chest,
// then the open one. The shadow is not handed to MetaLevelMark, so it stays in place and is
// covered when a chest of the same size is switched on.
void BuildMark(Node& root, const Kit& kit) {
    Node& popup = AddRect(root, "RewardPopup", Placement::At(Anchor::Top, {0, -52}, Vec2(104)));
    // A reward that is not reached yet shows as a shadow of its chest.
    Image& locked = kit.AddIcon(popup, "Locked", "chest_unit_closed", Placement::Fill());
    locked.Grey = true;
    locked.Tint = Color::White().WithAlpha(0.7f);

    Node& chest = AddRect(popup, "ChestIcon");
    kit.AddImage(chest, "Glow", "fx_glow", Placement::Centered(Vec2(190)), Theme::Highlight.WithAlpha(0.8f));
    kit.AddIcon(chest, "Chest", "chest_unit_closed", Placement::Fill());
    kit.AddBadge(chest, "Alert", Placement::At(Anchor::TopRight, {-6, -6}, Vec2(46)));
    // Both chest states start hidden, so a new mark shows the shadow until MetaLevelMark's nodes
    // are switched.
    chest.SetActive(false);

    Node& open = AddRect(popup, "ChestOpen");
    kit.AddIcon(open, "Chest", "chest_unit_open", Placement::Fill());
    kit.AddIcon(open, "Check", "icon_check", Placement::At(Anchor::BottomRight, {-4, 4}, Vec2(50)));
    open.SetActive(false);

    AnimatedClickButton& click = kit.MakeAnimatedButton(popup);
    // A tap does nothing until the button, which is passed on in the parts, is made interactable.
    click.Interactable(false);
    // A level without a reward is a dot on the track.
    kit.AddImage(root, "Dot", "circle", Placement::At(Anchor::Bottom, {0, 40}, Vec2(24)), Theme::Cream.WithAlpha(0.8f));
    // The number shares the centre of the dot and is larger, 66 against 24, so it hides the dot
    // while it is shown. The dot itself is not passed on.
    const BadgeWidget number =
        kit.AddBadge(root, "Number", Placement::At(Anchor::Bottom, {0, 40}, Vec2(66)), "", "badge_gold");
    root.Add<MetaLevelMark>(MetaLevelMark::Parts{number.Label, number.Root, popup, chest, click, open});
}

} // namespace

void BuildHomeBackground(Node& root, const Kit& kit) {
    // Shades at the top and the bottom keep the panels legible over the village; they run beyond the safe area.
    Image& top = kit.AddImage(root, "TopShade", "", Placement::TopStrip(760, {0, 0, 0, -200}),
                              Theme::NightDark.WithAlpha(0.82f));
    // The two tints differ in alpha alone, so the shade fades out downwards without a shift in
    // colour. The bottom shade does the same in reverse.
    top.BottomTint = Theme::NightDark.WithAlpha(0.0f);
    Image& bottom = kit.AddImage(root, "BottomShade", "", Placement::BottomStrip(700, {0, -300, 0, 0}),
                                 Theme::NightDark.WithAlpha(0.0f));
    bottom.BottomTint = Theme::NightDark.WithAlpha(0.75f);
}

void BuildProfilePanel(Node& root, const Kit& kit) {
    Node& avatar =
        kit.AddImage(root, "Avatar", "badge_blue", Placement::Docked(Anchor::TopLeft, {24, TopRow}, Vec2(150)))
            .GetNode();
    kit.AddIcon(avatar, "Portrait", "portrait_warden", Placement::Fill(Insets::All(14)));
    // Added after the portrait, so that the ring lies over the portrait's edge.
    kit.AddImage(avatar, "Rim", "ring", Placement::Fill(Insets::All(4)), Theme::Gold);
}

MetaPowerPanel::Parts BuildRankPanel(Node& root, const Kit& kit) {
    TextLabel& rank = kit.AddText(root, "RankText", Theme::Heading().Sized(44).Left(),
                                  Placement::Docked(Anchor::TopLeft, {190, TopRow - 8}, {380, 64}));
    // The rank text starts at -28 - 8 = -36 and is 64 high, so it ends at -100. The plate starts
    // at -28 - 84 = -112, which leaves 12 units between them.
    Image& plate =
        kit.AddImage(root, "Power", "pill", Placement::Docked(Anchor::TopLeft, {196, TopRow - 84}, {250, 66}),
                     Theme::Ink.WithAlpha(0.82f));
    kit.AddIcon(plate.GetNode(), "Icon", "stat_power", Placement::At(Anchor::Left, {22, 2}, Vec2(84)));
    // The left inset of 82 keeps the number to the right of the icon.
    TextLabel& value =
        kit.AddText(plate.GetNode(), "PowerText", Theme::Value().Sized(40).Left(), Placement::Fill({82, 0, 16, 0}));
    // The value comes before the rank, against the order of building. Both are labels, so the
    // compiler would not notice a swap.
    return {value, rank};
}

TextLabel& BuildValuePanel(Node& root, const Kit& kit) {
    return kit
        .AddCounter(root, "Gold", "icon_gold", Placement::Docked(Anchor::TopRight, {-172, TopRow - 20}, {300, 84}))
        .Value;
}

StageInfoView::Parts BuildStageInfo(Node& root, const Kit& kit) {
    Node& caption = AddRect(root, "StageCaption", Placement::Docked(Anchor::Top, {0, StageTop}, {780, 220}));
    TextLabel& title =
        kit.AddRibbon(caption, "StageTitle", "", Placement::TopStrip(140, {70, 0, 70, 0}), "ribbon_gold");
    // The village picture is a starting value; the image is returned so that the icon can follow
    // the stage.
    Image& icon =
        kit.AddIcon(caption, "StageIcon", "location_village", Placement::Docked(Anchor::TopLeft, {-24, 14}, Vec2(176)));
    TextLabel& best = kit.AddText(caption, "BestResult", Theme::Value().Sized(42), Placement::BottomStrip(64));
    return {title, best, icon};
}

MetaLevelPanel::Parts BuildLevelTrack(Node& root, const Kit& kit) {
    Node& track =
        kit.AddImage(root, "LevelTrack", "panel_dark", Placement::Docked(Anchor::Top, {0, TrackTop}, {1048, 228}))
            .GetNode();
    // Registering the track by name lets the tutorial refer to it without knowing the node tree.
    root.Add<TutorialWindowHub>().RegisterTutorialElement("LevelTrack", track);
    const BarWidget bar = kit.AddBar(track, "Progress", Placement::BottomStrip(36, {44, 56, 44, 0}), "bar_yellow");
    // The bar displays progress and must not react to the player's touch.
    bar.Progress.Interactable = false;
    // The side insets leave 1048 - 48 = 1000 units, which is room for ten marks of MarkWidth.
    // Spacing has to stay at 0 for that to hold.
    Node& marks = AddRow(track, "Marks", Placement::Fill({24, 14, 24, 14}), {.Spacing = 0});
    // The mark's size is set before its content is built. The node comes from whoever uses the
    // template, so this code places nothing but the inside of the mark.
    return {marks, bar.Progress, NodeTemplate{.Name = "LevelMark", .Build = [&kit](Node& mark) {
                                                  RectOf(mark).Place(Sized(MarkWidth, 200));
                                                  BuildMark(mark, kit);
                                              }}};
}

LocationNamePanel::Parts BuildLocationName(Node& root, const Kit& kit) {
    Node& plate = kit.AddImage(root, "LocationName", "pill", Placement::Docked(Anchor::Top, {0, -700}, {640, 150}),
                               Theme::Ink.WithAlpha(0.8f))
                      .GetNode();
    return {kit.AddText(plate, "LocationText", Theme::Heading().Sized(48), Placement::TopStrip(76, {40, 0, 40, 12})),
            kit.AddText(plate, "TilesText", Theme::Small().Tinted(Theme::Highlight),
                        Placement::BottomStrip(56, {40, 14, 40, 0}))};
}

// Asks the player to leave or to continue. The window is made without a close button, so the
// answer comes through one of the two buttons.
ReloadLook BuildReloadPopup(Node& root, const Kit& kit) {
    root.Add<BaseWindowView>();
    root.Add<OrderOverride>(HudOrder::Popup);
    const WindowWidget window =
        kit.AddWindow(root, {.TitleTerm = "Reload_title", .Size = {860, 640}, .Closable = false});
    kit.AddIcon(window.Content, "Icon", "icon_swords", Placement::Docked(Anchor::Top, {0, -10}, Vec2(150)));
    kit.AddLabel(window.Content, "Text", "Reload_text", Theme::Body().Sized(44), Placement::Fill({20, 170, 20, 170}));
    Node& buttons = AddRow(window.Content, "Buttons", Placement::BottomStrip(150), {.Spacing = 30});
    const ButtonWidget exit =
        kit.AddButton(buttons, "ExitButton", {.Tone = ButtonColor::Red, .Term = "hud_no"}, Sized(300, 140));
    const ButtonWidget next =
        kit.AddButton(buttons, "ContinueButton", {.Term = "hud_continue", .Icon = "icon_play"}, Sized(380, 140));
    MatchLabels(buttons, {exit.Label, next.Label});

    // The logos hang on the frame, not on the content, so that they can stand above the window's
    // top edge. Both are left active in the same place: the receiver of ReloadLook has to show one
    // and hide the other.
    Node& logos = AddRect(window.Frame, "Logos", Placement::At(Anchor::Top, {0, 150}, {800, 200}));
    Node& bigWin = AddRect(logos, "BigWinLogo");
    kit.AddRays(bigWin, "Rays", Placement::Centered(Vec2(600)), Theme::Highlight.WithAlpha(0.5f));
    kit.AddRibbon(bigWin, "BigWin", "Logo_big_win", Placement::Centered({760, 170}), "ribbon_gold");
    Node& badLuck = AddRect(logos, "BadLuckLogo");
    kit.AddRibbon(badLuck, "BadLuck", "Logo_bad_luck", Placement::Centered({760, 170}), "ribbon_grey");
    // The exit button goes first and the continue button second; they are matched by position, and
    // a swap would still compile.
    return {{exit.Click, next.Click}, bigWin, badLuck};
}

} // namespace Ember
