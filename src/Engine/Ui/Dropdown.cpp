/*
 * Shows the chosen text in the caption and opens a list of row buttons to change it. `SetOptions`
 * builds the rows, and a click on one closes the list and goes through `SetValue`. `Select` is
 * where value and caption change together.
 */
#include "Engine/Ui/Dropdown.h"

#include "Engine/Scene/Node.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/TextLabel.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr int ListOrder = 30000;
constexpr float BeyondAnyScreen = 10000.0f;

} // namespace

Dropdown::Dropdown(Node& node, TextLabel& caption, Node& list, RowBuilder buildRow)
    : Control(node), _caption(&caption), _list(&list), _buildRow(std::move(buildRow)) {
    list.SetActive(false);
    list.Add<OrderOverride>(ListOrder);
    // A child of the list, so it catches taps beside the rows just while the list is open.
    Node& outside = AddRect(list, "Outside", Placement::Centered(Vec2(BeyondAnyScreen)));
    outside.Add<LayoutItem>(LayoutItem::Options{.Ignored = true});
    Keep(outside.Add<Button>().Clicked.Subscribe([this] { _list->SetActive(false); }));
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    for (const Handle<Button>& row : _rows)
        if (row)
            row->GetNode().Destroy();
    _rows.clear();

    _options = std::move(options);
    for (int i = 0; i < std::ssize(_options); ++i) {
        Button& row = _buildRow(*_list, _options[i]);
        _rows.emplace_back(&row);
        row.Keep(row.Clicked.Subscribe([this, i] {
            _list->SetActive(false);
            SetValue(i);
        }));
    }
    Select(0);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    Select(index);
    // Compared after clamping, so an index past the end raises nothing while the last option is
    // chosen.
    if (_value != before)
        ValueChanged.Raise(_value);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (CanInteract())
        _list->SetActive(true);
}

void Dropdown::Select(int index) {
    // The lower bound is applied last: with no options the upper one is -1, and the value must
    // still be 0.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    _caption->SetText(_options.empty() ? "" : _options[_value]);
}

} // namespace Ember
