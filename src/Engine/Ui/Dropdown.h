#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Handle.h"
#include "Engine/Ui/Button.h"

#include <functional>
#include <string>
#include <vector>

namespace Ember {

class TextLabel;

/// A choice among texts: a tap opens the list over everything else, and the next tap closes it.
class Dropdown : public Control {
public:
    /// Makes the row of one option under `list`, which lays the rows out.
    using RowBuilder = std::function<Button&(Node& list, const std::string& option)>;

    Dropdown(Node& node, TextLabel& caption, Node& list, RowBuilder buildRow);

    Event<int> ValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Selects the first without raising `ValueChanged`.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int index);
    /// The same, for code that sets the list up: it raises nothing.
    void SetValueWithoutNotify(int index) { Select(index); }

    void OnPointerClick(const PointerEvent&) override;

private:
    void Select(int index);

    Handle<TextLabel> _caption;
    Handle<Node> _list;
    RowBuilder _buildRow;
    std::vector<std::string> _options;
    std::vector<Handle<Button>> _rows;
    int _value = 0;
};

} // namespace Ember
