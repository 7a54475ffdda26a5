#pragma once

#include "Core/View/BaseUIController.h"

#include <cstdint>

namespace Ember {

class LevelData;
class TextLabel;

/// The roll currency on a panel of its own, seen during deployment only.
class GoreGachaValuePanel : public BaseUIController {
public:
    GoreGachaValuePanel(Node& node, TextLabel& value, const LevelData& level);
};

/// The gold won in a battle, for whoever feeds it.
class TDCoreValuePanel : public BaseUIController {
public:
    TDCoreValuePanel(Node& node, TextLabel& value) : BaseUIController(node), _value(value) {}

    void SilverChanged(std::int64_t oldValue, std::int64_t newValue);

private:
    TextLabel& _value;
};

} // namespace Ember
