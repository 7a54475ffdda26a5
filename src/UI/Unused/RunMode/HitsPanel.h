#pragma once

#include "Core/View/BaseUIController.h"

namespace Ember {

class TextLabel;

/// Counts the hits of a run.
class HitsPanel : public BaseUIController {
public:
    HitsPanel(Node& node, TextLabel& text) : BaseUIController(node), _text(text) {}

    void HitsChanged(int count);

private:
    TextLabel& _text;
};

} // namespace Ember
