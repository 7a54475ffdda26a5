#pragma once

#include "Core/Rewards/RewardVisuals.h"
#include "Engine/Scene/Node.h"

namespace Ember {

class TextLabel;

/// A tooltip that springs up from nothing.
class BasePopup : public Component {
public:
    using Component::Component;

    void Show();
};

/// A tooltip with a title and a description.
class Popup final : public BasePopup {
public:
    struct Parts {
        TextLabel& Title;
        TextLabel& Description;
    };

    Popup(Node& node, Parts parts) : BasePopup(node), _parts(parts) {}

    /// Leaves it invisible until `Show`.
    void Init(std::string title, std::string description);

private:
    Parts _parts;
};

/// A tooltip with a cell for each reward of a bundle.
class RewardPopup final : public BasePopup {
public:
    struct Parts {
        Node& Cells;
        RewardVisualFinder Finder;
    };

    RewardPopup(Node& node, Parts parts, const RewardController& rewards)
        : BasePopup(node), _parts(std::move(parts)), _rewardController(rewards) {}

    /// Leaves it invisible until `Show`.
    void Init(const RewardModel& bundle);

private:
    Parts _parts;
    const RewardController& _rewardController;
};

/// Says where a popup about its node belongs.
class PopupPoser : public Component {
public:
    PopupPoser(Node& node, Vec2 offset) : Component(node), _offset(offset) {}

    /// In screen pixels, like the offset.
    Vec2 GetPopupPos() const;

private:
    Vec2 _offset;
};

} // namespace Ember
