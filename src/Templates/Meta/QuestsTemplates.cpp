/*
 * Builds the quests window: a title, a close button, a bar for the collected stars and a scrolling
 * list. The list starts empty, and MakeItem calls BuildRow to add a row under the node it is
 * given. A row holds a location's name, its stars and a line of text for each star's condition,
 * and passes them to MetaQuestsItem as lists in matching order.
 */
#include "Templates/Meta/QuestsTemplates.h"

#include "Core/View/BaseWindowView.h"
#include "Engine/Ui/RectTransform.h"
#include "Templates/Kit.h"

namespace Ember {
namespace {

constexpr Vec2 RowSize{980, 450};
// Sets the number of stars at the top of a row and of condition lines below. The row's height is
// fixed, so a larger number also needs a taller RowSize.
constexpr int Stars = 3;

MetaQuestsItem& BuildRow(Node& parent, const Kit& kit) {
    Node& row = kit.AddPanel(parent, "QuestRow", "panel", Sized(RowSize.x, RowSize.y));
    kit.AddImage(row, "Picture", "location_forest", Placement::Docked(Anchor::TopLeft, {40, -40}, {200, 200}));
    TextLabel& name = kit.AddText(row, "LocationText", Theme::Heading().Sized(48).Left(),
                                  Placement::Docked(Anchor::TopLeft, {270, -40}, {390, 70}));
    std::vector<Image*> empty, full;
    for (int index = 0; index < Stars; ++index) {
        // The stars start at 270, 366 and 462, and at 90 wide they leave gaps of 6. The empty and
        // the full star share a place, and the full one is added later, so it covers the empty one
        // when shown.
        const Placement place = Placement::Docked(Anchor::TopLeft, {270.0f + 96.0f * index, -118}, Vec2(90));
        empty.push_back(&kit.AddIcon(row, "EmptyStar" + std::to_string(index), "icon_star_empty", place));
        full.push_back(&kit.AddIcon(row, "FullStar" + std::to_string(index), "icon_star", place));
    }
    const ButtonWidget start = kit.AddButton(row, "StartButton", {.Animated = true},
                                             Placement::Docked(Anchor::TopRight, {-40, -50}, {260, 130}));
    TextLabel& startText = kit.AddText(start.Root, "StartText", Theme::Heading().Sized(46),
                                       Placement::Fill({.Left = 16, .Bottom = 20, .Right = 16, .Top = 14}));

    std::vector<Image*> emptyBottom, fullBottom;
    std::vector<TextLabel*> conditions;
    for (int index = 0; index < Stars; ++index) {
        // Gives -262, -312 and -362. The last text starts at -360 and is 44 high, so it ends at
        // -404, inside the row's 450.
        const float y = -262.0f - 50.0f * static_cast<float>(index);
        const Placement place = Placement::Docked(Anchor::TopLeft, {44, y}, Vec2(40));
        emptyBottom.push_back(&kit.AddIcon(row, "EmptyCondition" + std::to_string(index), "icon_star_empty", place));
        fullBottom.push_back(&kit.AddIcon(row, "FullCondition" + std::to_string(index), "icon_star", place));
        conditions.push_back(&kit.AddText(row, "ConditionText" + std::to_string(index), Theme::Body().Sized(34).Left(),
                                          Placement::Docked(Anchor::TopLeft, {100, y + 2}, {840, 44})));
    }
    // Index i means the same star in all five lists, so they must be filled in step.
    return row.Add<MetaQuestsItem>(
        MetaQuestsItem::Parts{name, startText, empty, full, emptyBottom, fullBottom, conditions, start.Click});
}

} // namespace

MetaQuestsWindow::Parts BuildMetaQuestsWindow(Node& root, const Kit& kit) {
    RectOf(root);
    // The window starts fully transparent, so it stays unseen until its alpha is raised.
    root.Add<CanvasGroup>(0.0f);
    root.Add<BaseWindowView>();
    kit.AddBackdrop(root, Theme::Night);
    Node& body = AddRect(root, "Body", Placement::Fill({.Bottom = 60, .Top = 120}));
    kit.AddRibbon(body, "Title", "Star_Event_tub", Placement::Docked(Anchor::Top, {0, -10}, {720, 150}), "ribbon_gold");
    Button& close = kit.AddButton(body, "CloseButton", {.Tone = ButtonColor::Red, .Icon = "icon_close"},
                                  Placement::Docked(Anchor::TopRight, {-30, -20}, Vec2(130)))
                        .Click;

    Node& progress =
        kit.AddImage(body, "Progress", "panel_dark", Placement::Docked(Anchor::Top, {0, -190}, {900, 150})).GetNode();
    kit.AddIcon(progress, "Star", "icon_star", Placement::At(Anchor::Left, {80, 0}, Vec2(110)));
    const BarWidget bar =
        kit.AddBar(progress, "Pb", Placement::Fill({.Left = 160, .Bottom = 45, .Right = 40, .Top = 45}), "bar_yellow");

    // The progress panel starts 190 below the body's top and is 150 high, so it ends at 340. The
    // inset of 370 leaves 30 units before the first row.
    const ScrollWidget list =
        AddScrollColumn(body, "Items", Placement::Fill({.Left = 40, .Right = 40, .Top = 370}), {.Spacing = 24});
    // The bar's own label doubles as the text for the star count, so no separate label is made.
    return {.CurrentStarsText = bar.Label,
            .Items = list.Content,
            .MakeItem = [&kit](Node& parent) -> MetaQuestsItem& { return BuildRow(parent, kit); },
            .CloseButton = close,
            .Pb = bar.Progress};
}

} // namespace Ember
