/*
 * Builds a coming-soon window, a screen that unlocks an icon, and the steps of a survey, and
 * returns the parts that drive them. AddBaseWindow sets up the root and the frame; AddSurveyWindow
 * puts a picture, a text and one button into that frame; the survey builders then add only what is
 * their own, such as stars or a text field. The unlock screen uses neither helper and prepares its
 * root itself. Nothing here reacts to a tap: the buttons are handed back for the caller to
 * connect.
 */
#include "Templates/Meta/EndOfContentTemplates.h"

#include "Core/View/BaseWindowView.h"
#include "Engine/Ui/RectTransform.h"
#include "Templates/Battle/HudTemplates.h"
#include "Templates/Kit.h"

namespace Ember {
namespace {

/// A parchment window with a picture over its text, and a button at its foot.
struct SurveyLayout {
    // Lets a step add its own controls between the text and the button.
    Node& Content;
    Button& Action;
};

WindowWidget AddBaseWindow(Node& root, const Kit& kit, WindowLook look) {
    RectOf(root);
    root.Add<CanvasGroup>(0.0f);
    root.Add<BaseWindowView>();
    // Over the tab bar, as a window that waits for an answer.
    root.Add<OrderOverride>(HudOrder::Popup);
    return kit.AddWindow(root, look);
}

// Title, text and action are terms to be looked up, not finished wording. The window has no close
// button, so the action button is the one way on that this helper provides.
SurveyLayout AddSurveyWindow(Node& root, const Kit& kit, std::string title, std::string_view icon, std::string text,
                             std::string action, float height = 1000) {
    const WindowWidget window = AddBaseWindow(
        root, kit, {.TitleTerm = std::move(title), .Size = {920, height}, .Ribbon = "ribbon_green", .Closable = false});
    kit.AddImage(window.Content, "Glow", "fx_glow", Placement::Docked(Anchor::Top, {0, 10}, Vec2(300)),
                 Theme::Highlight.WithAlpha(0.6f));
    kit.AddIcon(window.Content, "Picture", icon, Placement::Docked(Anchor::Top, {0, -20}, Vec2(220)));
    // An empty term leaves the label out, and the picture and the button keep their places. This
    // can matter for the feedback step, whose question comes from its caller.
    if (!text.empty())
        kit.AddLabel(window.Content, "Text", std::move(text), Theme::Body().Sized(42),
                     Placement::TopStrip(220, {.Left = 20, .Right = 20, .Top = 260}));
    Button& button = kit.AddButton(window.Content, "ActionButton", {.Term = std::move(action), .Animated = true},
                                   Placement::Docked(Anchor::Bottom, {0, 10}, {460, 150}))
                         .Click;
    return {window.Content, button};
}

} // namespace

CompleteGameWindow::Parts BuildCompleteGameWindow(Node& root, const Kit& kit) {
    // Closable is not switched off here as it is for the survey, and it must stay so: the return
    // dereferences the close button.
    const WindowWidget window =
        AddBaseWindow(root, kit, {.TitleTerm = "ComingSoon_title", .Size = {940, 1160}, .Ribbon = "ribbon_gold"});
    Node& content = window.Content;
    kit.AddRays(content, "Rays", Placement::Docked(Anchor::Top, {0, 140}, Vec2(620)), Theme::Highlight.WithAlpha(0.5f));
    kit.AddIcon(content, "Emblem", "icon_trophy", Placement::Docked(Anchor::Top, {0, -30}, Vec2(280)));
    // Gets no term, so it is for the window to fill. It starts at 340, under the emblem that ends
    // at 30 + 280 = 310, and stops 200 above the foot to clear the button, which reaches 160.
    TextLabel& text = kit.AddText(content, "DescText", Theme::Body().Sized(42).Wrapped(),
                                  Placement::Fill({.Left = 24, .Bottom = 200, .Right = 24, .Top = 340}));
    Button& community =
        kit.AddButton(content, "DiscordButton",
                      {.Tone = ButtonColor::Blue, .Term = "community_button", .Icon = "icon_chat", .Animated = true},
                      Placement::Docked(Anchor::Bottom, {0, 10}, {560, 150}))
            .Click;
    return {community, *window.CloseButton, text};
}

OpenIconWindow::Parts BuildOpenIconWindow(Node& root, const Kit& kit) {
    // The window fades itself: the padlock must be seen from the start.
    RectOf(root);
    root.Add<CanvasGroup>(0.0f);
    // Over the tab bar, so that the icon is seen landing on its tab and no tab is taken before Continue.
    root.Add<OrderOverride>(HudOrder::Popup);
    Node& background = kit.AddDim(root, Theme::Dim.WithAlpha(0.88f)).GetNode();

    Node& vfx = AddRect(root, "Vfx", Placement::Centered(Vec2(1300), {0, 200}));
    kit.AddRays(vfx, "Rays", Placement::Fill(), Theme::Highlight.WithAlpha(0.6f));
    kit.AddImage(vfx, "Glow", "fx_glow", Placement::Centered(Vec2(700)), Theme::Highlight.WithAlpha(0.7f));

    // AddRibbon gives back a part inside the ribbon. Its parent is taken so that the group added
    // in the return covers the banner together with its text.
    Node& title =
        *kit.AddRibbon(root, "Title", "unlock_title", Placement::Centered({800, 170}, {0, 620}), "ribbon_gold")
             .GetNode()
             .Parent();
    // This icon and the quests icon have the same size and place, and each gets a group of its
    // own, so that one can be shown without the other. The lock is added after both and lies over
    // them.
    Node& tab = kit.AddIcon(root, "TabIcon", "tab_upgrades", Placement::Centered(Vec2(340), {0, 200})).GetNode();
    Node& quests = kit.AddIcon(root, "QuestsIcon", "tab_quests", Placement::Centered(Vec2(340), {0, 200})).GetNode();
    Image& lock = kit.AddIcon(root, "Lock", "icon_lock", Placement::Centered(Vec2(300), {0, 200}));
    TextLabel& text = kit.AddText(root, "OpenText", Theme::Title().Tinted(Theme::Highlight),
                                  Placement::Centered({960, 110}, {0, -110}));
    Node& button = kit.AddButton(root, "CloseButton", {.Term = "hud_continue", .Animated = true},
                                 Placement::Centered({500, 160}, {0, -480}))
                       .Root;
    // The title and the two icons get a new group here, while the button's group and click are
    // looked up and dereferenced, so the kit's button has to come with both.
    return {.TitleObject = title.Add<CanvasGroup>(),
            .BlockingBackground = background,
            .UpgradesCanvasGroup = tab.Add<CanvasGroup>(),
            .QuestsCanvasGroup = quests.Add<CanvasGroup>(),
            .ButtonCanvas = *button.Find<CanvasGroup>(),
            .Lock = lock,
            .Vfx = vfx,
            .OpenText = text,
            .Button = *button.Find<Button>()};
}

Button& BuildSurveyStartWindow(Node& root, const Kit& kit) {
    return AddSurveyWindow(root, kit, "survey_title", "icon_chat", "survey_start_text", "survey_start_button").Action;
}

SurveyRateWindow::Parts BuildSurveyRateWindow(Node& root, const Kit& kit) {
    const SurveyLayout layout =
        AddSurveyWindow(root, kit, "survey_rate_title", "icon_trophy", "survey_rate_text", "survey_next");
    // The text ends at 260 + 220 = 480, so the row starts at 500. Five stars of 140 with gaps of
    // 14 take 756 of the window's 920.
    Node& row = AddRow(layout.Content, "Stars", Placement::TopStrip(150, {.Top = 500}), {.Spacing = 14});
    std::vector<Button*> stars;
    for (int index = 0; index < 5; ++index) {
        Image& star = kit.AddIcon(row, "Star" + std::to_string(index + 1), "icon_star_empty", Sized(140, 140));
        stars.push_back(&kit.MakeButton(star.GetNode()));
    }
    // Filled by position, the full star before the empty one. Both are sprites, so swapping them
    // would compile and turn the rating round.
    return {stars, kit.SpriteOf("icon_star"), kit.SpriteOf("icon_star_empty"), layout.Action};
}

SurveyFeedbackWindow::Parts BuildSurveyFeedbackWindow(Node& root, const Kit& kit, std::string questionTerm) {
    const SurveyLayout layout =
        AddSurveyWindow(root, kit, "survey_title", "icon_info", std::move(questionTerm), "survey_send", 1200);
    // Keeps 190 free at the foot for the button, which reaches 10 + 150 = 160. The window is 1200
    // high instead of 1000 to give the field its room.
    TextInput& input = kit.AddTextInput(layout.Content, "InputField", "survey_input_hint",
                                        Placement::Fill({.Left = 10, .Bottom = 190, .Right = 10, .Top = 470}));
    return {input, layout.Action};
}

Button& BuildSurveyDoneWindow(Node& root, const Kit& kit) {
    return AddSurveyWindow(root, kit, "survey_done_title", "icon_check", "survey_done_text", "survey_close").Action;
}

} // namespace Ember
