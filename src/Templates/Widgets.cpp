/*
 * Builds the containers that arrange their children in rows, columns and grids, either fixed or
 * scrolling. The scrolling ones share AddScrollView, which makes a clipped viewport with a content
 * node inside, and then put the layout on that content rather than on the viewport. Callers
 * therefore add their children to the returned `Content`.
 */
#include "Templates/Widgets.h"

namespace Ember {

namespace {

ScrollWidget AddScrollView(Node& parent, std::string name, const Placement& place, ScrollView::Direction direction) {
    // Stretches over the full height at the left edge with no width, so a row grows rightwards
    // from there. TopStrip(0) is the counterpart for vertical lists, growing down from the top.
    const Placement leftEdge{Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left};
    Node& root = AddRect(parent, std::move(name), place);
    root.Add<RectMask>();
    Node& content =
        AddRect(root, "Content", direction == ScrollView::Direction::Vertical ? Placement::TopStrip(0) : leftEdge);
    return {root, root.Add<ScrollView>(RectOf(content), direction), content};
}

} // namespace

Node& AddRow(Node& parent, std::string name, const Placement& place, const LinearLayout::Options& options) {
    Node& node = AddRect(parent, std::move(name), place);
    node.Add<LinearLayout>(LinearLayout::Direction::Row, options);
    return node;
}

Node& AddColumn(Node& parent, std::string name, const Placement& place, const LinearLayout::Options& options) {
    Node& node = AddRect(parent, std::move(name), place);
    node.Add<LinearLayout>(LinearLayout::Direction::Column, options);
    return node;
}

Node& AddGrid(Node& parent, std::string name, const Placement& place, const GridLayout::Options& options) {
    Node& node = AddRect(parent, std::move(name), place);
    node.Add<GridLayout>(options);
    return node;
}

void MatchLabels(Node& holder, const std::vector<TextLabel*>& labels) {
    std::vector<Handle<TextLabel>> handles;
    for (TextLabel* label : labels)
        handles.emplace_back(label);
    // The group gets handles rather than bare pointers, since the labels belong to their own nodes
    // and may go before the holder does.
    holder.Add<TextSizeGroup>(std::move(handles));
}

ScrollWidget AddScrollRow(Node& parent, std::string name, const Placement& place, LinearLayout::Options options) {
    const ScrollWidget list = AddScrollView(parent, std::move(name), place, ScrollView::Direction::Horizontal);
    // Set whatever the caller chose: the content starts with no width, and must grow with its
    // children for there to be anything to scroll. The options are a copy, so the caller's stay as
    // they were.
    options.Fit = true;
    list.Content.Add<LinearLayout>(LinearLayout::Direction::Row, options);
    return list;
}

ScrollWidget AddScrollColumn(Node& parent, std::string name, const Placement& place, LinearLayout::Options options) {
    const ScrollWidget list = AddScrollView(parent, std::move(name), place, ScrollView::Direction::Vertical);
    options.Fit = true;
    list.Content.Add<LinearLayout>(LinearLayout::Direction::Column, options);
    return list;
}

ScrollWidget AddScrollGrid(Node& parent, std::string name, const Placement& place, GridLayout::Options options) {
    const ScrollWidget list = AddScrollView(parent, std::move(name), place, ScrollView::Direction::Vertical);
    // A grid scrolls vertically, so here it is the height that has to follow the children.
    options.Fit = true;
    list.Content.Add<GridLayout>(options);
    return list;
}

} // namespace Ember
