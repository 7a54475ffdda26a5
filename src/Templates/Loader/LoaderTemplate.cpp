/*
 * Builds the node trees of the loading screens, the consent window and the page notice, and
 * returns references to the parts that their controllers drive. `BuildLoader` stacks three
 * full-screen screens and a failure message under one root, all of them inactive, so showing the
 * right one is left to the code that receives the result. The small helpers add shared pieces such
 * as the picture, the logo, the tips and the loading line. What they return points into the tree
 * under `root` and is good only as long as that tree lives.
 */
#include "Templates/Loader/LoaderTemplate.h"

#include "Core/Locale/LocaleController.h"
#include "Core/View/Loader/LoaderScreens.h"
#include "Core/View/Loader/LoaderWidgets.h"
#include "Templates/Kit.h"

namespace Ember {
namespace {

// Measures `y` upward from the middle of the bottom edge, so the texts keep their distance from it
// on screens of any height.
Placement FromBottom(float y, Vec2 size) {
    return Placement::At(Anchor::Bottom, {0.0f, y}, size);
}

// The screens cover the same area, so each starts inactive; otherwise the last one built would
// hide the others. The group lets a screen be treated as one piece.
Node& AddScreen(Node& root, std::string name) {
    Node& screen = AddRect(root, std::move(name));
    screen.Add<CanvasGroup>();
    screen.SetActive(false);
    return screen;
}

/// A full-screen picture, darkened at the bottom where the texts stand.
Image& AddPicture(Node& screen, const Kit& kit, std::string_view sprite) {
    // The size is left at zero here because the scaler added next is what fits the picture to the
    // screen.
    Image& picture = kit.AddImage(screen, "Picture", sprite, Placement::Centered({}));
    picture.GetNode().Add<LoaderBackgroundScaler>();
    // Added right after the picture, so it darkens that and nothing the callers add later.
    kit.AddImage(screen, "Shade", "fade", Placement::BottomStrip(620.0f), Theme::Ink.WithAlpha(0.9f));
    return picture;
}

Node& AddLogo(Node& screen, const Kit& kit) {
    return kit.AddIcon(screen, "Logo", "logo", Placement::Docked(Anchor::Top, {0.0f, -40.0f}, {700.0f, 515.0f}))
        .GetNode();
}

Node& AddTips(Node& parent, const Kit& kit, const LocaleController& locale, Random& random) {
    Node& tips = kit.AddText(parent, "Tip", Theme::Value().Wrapped(), FromBottom(320.0f, {920.0f, 130.0f})).GetNode();
    // The label starts empty, and `LoadingTips` supplies its text.
    tips.Add<LoadingTips>(locale, random);
    return tips;
}

/// A spinner, and beside it a text whose dots run on to the right.
TextLabel& AddLoadingLine(Node& screen, const Kit& kit) {
    Node& line = AddRect(screen, "Loading", FromBottom(160.0f, {440.0f, 90.0f}));
    kit.AddIcon(line, "Spinner", "spinner", Placement::At(Anchor::Left, {60.0f, 0.0f}, Vec2(84.0f)))
        .GetNode()
        .Add<Spinner>(Spinner::Options{.Duration = 0.9f, .OppositeDirection = true});
    // The negative right inset lets the label run 200 past the line's end: 440 - 130 + 200 = 510
    // wide. Aligned left, the words stand still while dots are added.
    TextLabel& text = kit.AddLabel(line, "LoadingText", "Loader_loading", Theme::Heading().Left(),
                                   Placement::Fill({.Left = 130.0f, .Right = -200.0f}));
    text.GetNode().Add<DotsAnimations>();
    return text;
}

ProgressBar& AddProgressBar(Node& screen, const Kit& kit) {
    const BarWidget bar = kit.AddBar(screen, "Progress", FromBottom(170.0f, {860.0f, 76.0f}), "bar_yellow");
    // This label shares the bar with the one `AddBar` made, and both go to `ProgressBar`.
    TextLabel& download = kit.AddLabel(bar.Root, "Download", "Loader_downloading", Theme::Value());
    auto& progress = bar.Root.Add<ProgressBar>(ProgressBar::Parts{bar.Progress, bar.Label, download});
    // Puts the bar in its starting state before it is first shown.
    progress.ResetProgress();
    return progress;
}

// The message hangs under `root` and not under a screen, so it can be shown whichever screen is
// active. `BuildLoader` adds it last to keep it on top.
Node& AddFailure(Node& root, const Kit& kit, const LocaleController& locale) {
    Node& failure = kit.AddImage(root, "Failure", "", {}, Theme::Dim).GetNode();
    Node& panel = kit.AddPanel(failure, "Panel", "panel", Placement::Centered({920.0f, 560.0f}));
    kit.AddIcon(panel, "Icon", "icon_alert", Placement::At(Anchor::Top, {0.0f, -130.0f}, Vec2(150.0f)));
    // Look and place are shared, so the message looks the same from either source. The choice is
    // made once, while building: a translation that arrives later does not replace the fixed text.
    const TextLook look = Theme::Body().Sized(44.0f);
    const Placement place = Placement::Fill({60.0f, 60.0f, 60.0f, 220.0f});
    // The language tables may be the very thing that failed.
    if (locale.TryGetTranslation("Loader_failed"))
        kit.AddLabel(panel, "Message", "Loader_failed", look, place);
    else
        kit.AddText(panel, "Message", look, place, "Emberhollow could not load.\nPlease close the game and try again.");
    failure.SetActive(false);
    return failure;
}

TDLoaderWindow& AddBattleScreen(Node& root, const Kit& kit, const LocaleController& locale, Random& random) {
    Node& screen = AddScreen(root, "BattleScreen");
    AddPicture(screen, kit, "loader_1");
    AddLogo(screen, kit);
    // The tips get a group apart from the loading line, so the window can fade them while the line
    // stays.
    Node& hints = AddRect(screen, "Hints");
    return screen.Add<TDLoaderWindow>(TDLoaderWindow::Parts{
        AddLoadingLine(screen, kit), hints.Add<CanvasGroup>(), {&AddTips(hints, kit, locale, random)}});
}

CrossSceneLoaderWindow& AddCrossSceneScreen(Node& root, const Kit& kit) {
    Node& screen = AddScreen(root, "CrossSceneScreen");
    // Background and icon start without a sprite. The window receives them together with its list
    // of looks, here a single one: the logo with two colours.
    Image& background = kit.AddImage(screen, "Background", "");
    Image& icon = kit.AddIcon(screen, "Icon", "", Placement::Centered({}));
    return screen.Add<CrossSceneLoaderWindow>(CrossSceneLoaderWindow::Parts{
        AddLoadingLine(screen, kit), background, icon, {{kit.SpriteOf("logo"), Theme::Blue, Theme::NightDark}}});
}

} // namespace

LoaderLook BuildLoader(Node& root, const Kit& kit, const LocaleController& locale, Random& random) {
    RectOf(root);
    // An invisible image over the whole root stops presses from reaching what lies under the
    // loader, even while no screen is active.
    root.Add<Image>(nullptr, Color::Clear()).BlocksPointers = true;

    Node& start = AddScreen(root, "StartScreen");
    // The start picture is left empty here; the names it may show are handed over in `.Start`
    // below.
    Image& picture = AddPicture(start, kit, "");
    AddLogo(start, kit);
    Node& tips = AddTips(start, kit, locale, random);
    ProgressBar& bar = AddProgressBar(start, kit);
    TextLabel& version =
        kit.AddText(start, "Version", Theme::Small().Right(), Placement::BottomStrip(50.0f, Insets::All(30.0f)));

    TDLoaderWindow& battle = AddBattleScreen(root, kit, locale, random);
    CrossSceneLoaderWindow& betweenScenes = AddCrossSceneScreen(root, kit);
    Node& failure = AddFailure(root, kit, locale);
    // Tips and bar are shared by several parts: a failure hides both, the start screen and the
    // downloads drive the same bar, and the downloads also hide the tips. Changing either node
    // therefore affects all of these.
    return {
        .Window = {.VersionText = version, .Failure = failure, .HiddenByFailure = {&tips, &bar.GetNode()}},
        .Start = {start, picture, bar, {"loader_0", "loader_1"}},
        .Downloads = {.Loaders = {&start}, .ObjectsToHide = {&start}, .TextToHide = tips, .Bar = bar},
        .Battle = battle,
        .BetweenScenes = betweenScenes,
    };
}

AcceptPolicy::Parts BuildAcceptPolicy(Node& root, const Kit& kit) {
    RectOf(root);
    root.Add<CanvasGroup>();
    // As this window is not closable, `window.CloseButton` is null and must not be used here.
    const WindowWidget window = kit.AddWindow(root, {.TitleTerm = "Consent_title",
                                                     .Size = {940.0f, 820.0f},
                                                     .Closable = false,
                                                     .Shade = Theme::Dim.WithAlpha(0.45f)});
    // Lowered so that its title clears the loader's logo on the shortest screen and it still ends above the tips.
    RectOf(window.Frame).AnchoredPosition = {0.0f, -80.0f};
    kit.AddLabel(window.Content, "Message", "Consent_text", Theme::Body().Sized(46.0f), Placement::TopStrip(240.0f));

    // The two links stand side by side: 400 wide at 210 and -210, they leave a gap of 20 and
    // together take 820 of the 828 that the content offers (940 less 56 on each side).
    const auto addLink = [&](std::string name, std::string term, float x) {
        const Placement place = Placement::At(Anchor::Bottom, {x, 290.0f}, {400.0f, Theme::TouchSize});
        return kit.AddButton(window.Content, std::move(name),
                             {.Tone = ButtonColor::Blue, .Term = std::move(term), .Wrapped = true}, place);
    };
    const Placement acceptPlace = Placement::Docked(Anchor::Bottom, {0.0f, 20.0f}, {520.0f, 160.0f});
    Button& accept = kit.AddButton(window.Content, "AcceptButton", {.Term = "Consent_accept"}, acceptPlace).Click;
    const ButtonWidget privacy = addLink("PrivacyButton", "Consent_privacy", 210.0f);
    const ButtonWidget terms = addLink("TermsButton", "Consent_terms", -210.0f);
    // Both links were given a term, so both label pointers are set. The labels are matched only
    // now because both must exist.
    MatchLabels(window.Content, {privacy.Label, terms.Label});
    return {.Accept = accept, .Privacy = privacy.Click, .Terms = terms.Click};
}

PageNotice::Parts BuildPageNotice(Node& root, const Kit& kit) {
    RectOf(root);
    root.Add<CanvasGroup>();
    const WindowWidget window = kit.AddWindow(root, {.TitleTerm = "PageNotice_title", .Size = {940.0f, 840.0f}});
    kit.AddLabel(window.Content, "Message", "PageNotice_text", Theme::Body(), Placement::TopStrip(210.0f));
    // A place has hardly a blank to break at, so it keeps its size and breaks wherever its line is full.
    TextLook placeLook = Theme::Body().Sized(34.0f);
    placeLook.Style.MinSize = 0.0f;
    // The inset of 220 at the top clears the message, 210 high, by 10, and the 210 at the bottom
    // keeps room for the confirm button. In a window of the full 840 the content is 840 - 72 - 104
    // = 664 high, which leaves the well 234.
    Node& well = kit.AddImage(window.Content, "Well", "inset", Placement::Fill({0.0f, 210.0f, 0.0f, 220.0f})).GetNode();
    TextLabel& where = kit.AddText(well, "Where", placeLook, Placement::Fill(Insets::All(24.0f)));
    const Placement confirmPlace = Placement::Docked(Anchor::Bottom, {0.0f, 30.0f}, Theme::ButtonSize);
    // `Close` dereferences the window's close button, so the look above must stay closable.
    return {
        .Where = where,
        .Close = *window.CloseButton,
        .Confirm = kit.AddButton(window.Content, "ConfirmButton", {.Term = "PageNotice_ok"}, confirmPlace).Click,
    };
}

} // namespace Ember
