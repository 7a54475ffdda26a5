/*
 * Sizes and places rectangles by their children, their texts or their parent. Enabled layouts
 * register with the `UiSystem`, and `Apply` settles a batch in two sweeps. `Measure` runs from the
 * deepest up, so a parent adds up finished children; `Arrange` runs from the outermost down, so an
 * inner layout divides a room that is already settled. Rows, columns and grids take their children
 * from `Items`, while the other layouts work on labels or on their own rectangle.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Scene/Node.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiSystem.h"

#include <algorithm>
#include <ranges>

namespace Ember {
namespace {

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

float FlexibilityOf(const RectTransform& rect) {
    const auto* item = rect.GetNode().Find<LayoutItem>();
    return item ? item->Settings.Flexible : 0.0f;
}

/// `corner` is the item's bottom left, counted from that of its parent.
void PlaceItem(RectTransform& item, Vec2 corner, Vec2 size) {
    // The position is that of the pivot: corner 10, size 100 and pivot 0.5 give 60.
    item.Place({Anchor::BottomLeft, Anchor::BottomLeft, item.Pivot, corner + item.Pivot * size, size});
}

} // namespace

void Layout::Rebuild(Node& root) {
    const std::vector<Layout*> layouts = root.FindAllInChildren<Layout>();
    // A wrapped text knows its height only once the first pass has given it a width.
    Apply(layouts);
    Apply(layouts);
}

void Layout::Apply(std::span<Layout* const> layouts) {
    std::vector<std::pair<int, Layout*>> byDepth;
    for (Layout* layout : layouts)
        byDepth.emplace_back(DepthOf(layout->GetNode()), layout);
    // Layouts of equal depth end up in no fixed order, so they must not rely on one another.
    std::ranges::sort(byDepth, {}, &std::pair<int, Layout*>::first);
    for (auto entry = byDepth.rbegin(); entry != byDepth.rend(); ++entry)
        entry->second->Measure();
    for (const auto& [depth, layout] : byDepth)
        layout->Arrange();
}

std::vector<RectTransform*> Layout::Items() const {
    std::vector<RectTransform*> items;
    for (Node* child : GetNode().Children()) {
        const auto* item = child->Find<LayoutItem>();
        if (child->IsActive() && !child->IsDoomed() && !(item && item->Settings.Ignored))
            items.push_back(&RectOf(*child));
    }
    return items;
}

void Layout::OnEnable() {
    GetWorld().System<UiSystem>().Register(*this);
}

void Layout::OnDisable() {
    GetWorld().System<UiSystem>().Unregister(*this);
}

void LinearLayout::Measure() {
    if (Settings.Fit)
        GetRect().SetSize(_axis, FixedLength(Items()) + Settings.Padding.Total()[_axis]);
}

void LinearLayout::Arrange() {
    const std::vector<RectTransform*> items = Items();
    const int across = 1 - _axis;
    const Vec2 room = GetRect().Size() - Settings.Padding.Total();
    // Negative when the items do not fit. Centred and with no flexible ones, 120 in a room of 100
    // starts at -10 and runs over equally at both ends.
    const float spare = room[_axis] - FixedLength(items);
    float flexibility = 0.0f;
    for (const RectTransform* item : items)
        flexibility += FlexibilityOf(*item);

    const bool isColumn = _axis == 1;
    const float leadingShare = isColumn ? 1.0f - Settings.Align.y : Settings.Align.x;
    float travelled = flexibility > 0.0f ? 0.0f : spare * leadingShare;
    for (RectTransform* item : items) {
        Vec2 size = item->Size(), corner;
        // A spare 200 with shares 1 and 3 gives 50 and 150. When nothing is spare, flexible items
        // get length zero, not less.
        if (const float share = FlexibilityOf(*item); share > 0.0f)
            size[_axis] = std::max(spare, 0.0f) * share / flexibility;
        if (Settings.Stretch)
            size[across] = room[across];
        // In a column `travelled` runs down from the top, while corners count up from the bottom.
        corner[_axis] = isColumn ? room.y - travelled - size.y : travelled;
        corner[across] = (room[across] - size[across]) * Settings.Align[across];
        PlaceItem(*item, Settings.Padding.Min() + corner, size);
        travelled += size[_axis] + Settings.Spacing;
    }
}

float LinearLayout::FixedLength(std::span<RectTransform* const> items) const {
    // Starts one gap short, as each item adds one: 50 and 30 with spacing 10 give 90.
    float length = items.empty() ? 0.0f : -Settings.Spacing;
    for (const RectTransform* item : items)
        length += Settings.Spacing + (FlexibilityOf(*item) > 0.0f ? 0.0f : item->Size()[_axis]);
    return length;
}

void GridLayout::Measure() {
    if (!Settings.Fit)
        return;
    GetRect().SetSize(1, Extent(Settings.Columns, static_cast<int>(Items().size())).y + Settings.Padding.Total().y);
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 room = GetRect().Size() - Settings.Padding.Total();
    const Vec2 stride = Settings.CellSize + Settings.Spacing;
    for (int i = 0; i < count; ++i) {
        const int row = i / Settings.Columns, column = i % Settings.Columns;
        const int inRow = std::min(Settings.Columns, count - row * Settings.Columns);
        // Seven items in three columns leave one in the last row. Aligned by itself, that row
        // counts as one cell wide but keeps the height of the whole grid, so it stays at its own
        // level.
        const Vec2 extent = Extent(Settings.AlignLastRow ? inRow : Settings.Columns, count);
        const Vec2 topLeft = Settings.Padding.Min() + (room - extent) * Settings.Align + Vec2(0.0f, extent.y);
        PlaceItem(*items[i], topLeft + Vec2(column, -row) * stride - Vec2(0.0f, Settings.CellSize.y),
                  Settings.CellSize);
    }
}

Vec2 GridLayout::Extent(int columns, int count) const {
    // Rounds the rows up: seven items in three columns make three. `Settings.Columns` is the
    // divisor and must be at least 1.
    const Vec2 cells(columns, (count + Settings.Columns - 1) / Settings.Columns);
    return glm::max(cells * (Settings.CellSize + Settings.Spacing) - Settings.Spacing, 0.0f);
}

void TextFitter::Measure() {
    const auto* label = GetNode().Find<TextLabel>();
    if (!label)
        return;
    // A height depends on the width the node has now, which a parent's `Arrange` may change later
    // in the same pass.
    const float width = _axis == 0 ? _limit : GetRect().Size().x;
    GetRect().SetSize(_axis, std::min(label->PreferredSize(width)[_axis], _limit));
}

void TextSizeGroup::Arrange() {
    // Zero means no size found yet. Hidden and empty texts are passed over in the first loop but
    // still get the result in the second.
    float shared = 0.0f;
    for (const Handle<TextLabel>& label : _labels) {
        if (label && label->GetNode().IsActiveInHierarchy() && !label->GetText().empty())
            shared = shared > 0.0f ? std::min(shared, label->FittingSize()) : label->FittingSize();
    }
    for (const Handle<TextLabel>& label : _labels) {
        if (label)
            label->SetLargestSize(shared);
    }
}

void ShrinkToFit::Arrange() {
    Node* parent = GetNode().Parent();
    if (!parent)
        return;
    const Vec2 room = RectOf(*parent).Size(), size = GetRect().Size();
    float scale = 1.0f;
    // The tighter axis decides for both: a 1000 by 2000 rectangle in a room of 1080 by 1600 gets
    // 0.8.
    for (int axis = 0; axis < 2; ++axis)
        if (size[axis] > room[axis] && size[axis] > 0.0f)
            scale = std::min(scale, room[axis] / size[axis]);
    if (GetNode().LocalScale() != Vec3(scale, scale, 1.0f))
        GetNode().SetLocalScale(Vec3(scale, scale, 1.0f));
}

} // namespace Ember
