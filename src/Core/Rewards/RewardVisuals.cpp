/*
 * Picks a cell template for each reward, from the window's most specific choice down to what the
 * reward controller offers, then builds the cells and fills them.
 */
#include "Core/Rewards/RewardVisuals.h"

#include "Core/Rewards/RewardController.h"
#include "Core/Rewards/RewardWindowObject.h"

namespace Ember {

const RewardCellTemplate& RewardVisualFinder::FindVisual(const IReward& reward, const RewardController& rewards) const {
    // An entry that holds an empty function counts as absent, since calling an empty std::function
    // throws.
    if (const RewardCellTemplate* own = UniqueVisuals.Find(reward.Type()); own && *own)
        return *own;
    return UniqueVisual ? UniqueVisual : rewards.GetVisual(reward);
}

std::vector<RewardWindowObject*> RewardVisualFinder::MakeCells(const RewardModel& bundle, Node& parent,
                                                               const RewardController& rewards) const {
    std::vector<RewardWindowObject*> cells;
    for (const RewardPtr& reward : bundle.rewards) {
        cells.push_back(&FindVisual(*reward, rewards)(parent));
        cells.back()->Init(*reward, rewards);
    }
    return cells;
}

} // namespace Ember
