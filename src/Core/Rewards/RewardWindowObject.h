#pragma once

#include "Engine/Scene/Component.h"

namespace Ember {

class CanvasGroup;
class Image;
class IReward;
class RewardController;
class Sequence;
class TextLabel;

/// One cell of a reward window: an icon and an amount.
class RewardWindowObject : public Component {
public:
    struct Parts {
        CanvasGroup& Group;
        TextLabel& Amount;
        Image* Icon = nullptr;
        TextLabel* Description = nullptr;
        bool UseX = false; // "x25" and not "25"
    };

    RewardWindowObject(Node& node, Parts parts) : Component(node), _parts(parts) {}

    void Init(const IReward& reward, const RewardController& rewards);
    /// Pops the cell in, `offset` seconds into the sequence.
    void MakeShowAnimation(const Sequence& sequence, float offset);
    TextLabel& RewardText() const { return _parts.Amount; }

private:
    Parts _parts;
};

} // namespace Ember
