#pragma once

#include "Core/Model/StatName.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Ember {

class CanvasGroup;
class Image;
class TextLabel;

/// Floats over the upgrades window after a purchase and counts the stat up to its new value.
class UpgradeFrame final : public Component {
public:
    struct Parts {
        OrderedMap<StatName, Image*> StatImages; // one picture per stat
        CanvasGroup& Group;
        TextLabel& StatValue;
        TextLabel& StatNewValue;
    };

    UpgradeFrame(Node& node, Parts parts);

    void Show(StatName stat, float value, float addedValue);

    /// The frame may be used again.
    Event<UpgradeFrame&> Completed;

private:
    void ShowImage(StatName stat);
    void Animate();
    void Reset();

    Parts _parts;
    float _newValue = 0;
    float _value = 0;
    Sequence _statSeq;
};

} // namespace Ember
