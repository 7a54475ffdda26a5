#pragma once

#include "Core/Rewards/RewardModel.h"
#include "Engine/Base/OrderedMap.h"

#include <functional>

namespace Ember {

class Node;
class RewardController;
class RewardWindowObject;
struct Sprite;

/// Makes an empty reward cell under a parent.
using RewardCellTemplate = std::function<RewardWindowObject&(Node& parent)>;

/// How rewards look wherever a window has no look of its own.
struct RewardVisualConfig {
    RewardCellTemplate DefaulVisual;
    /// The icons. A kind without one shows the sprite of its view key.
    OrderedMap<RewardType, std::shared_ptr<const Sprite>> Dictionary;
    OrderedMap<RewardType, RewardCellTemplate> UniqueVisuals;
};

/// One window's own choice of cells.
struct RewardVisualFinder {
    OrderedMap<RewardType, RewardCellTemplate> UniqueVisuals;
    RewardCellTemplate UniqueVisual; // for every other kind; may be empty

    const RewardCellTemplate& FindVisual(const IReward& reward, const RewardController& rewards) const;
    /// A filled cell for each reward of the bundle, in its order.
    std::vector<RewardWindowObject*> MakeCells(const RewardModel& bundle, Node& parent,
                                               const RewardController& rewards) const;
};

/// The argument of the reward window and of the simple reward popup.
struct RewardWindowParams {
    Ember::RewardModel RewardModel;
    std::function<void()> OnClose;
};

} // namespace Ember
