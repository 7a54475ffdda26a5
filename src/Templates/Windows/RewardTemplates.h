#pragma once

#include "UI/GUI/Rewards/RewardWindows.h"

namespace Ember {

class Kit;

/// The icons and the standard cell. The kit must outlive the result.
RewardVisualConfig MakeRewardVisuals(const Kit& kit);

BaseRewardWindow::Parts BuildRewardWindow(Node& root, const Kit& kit);
BaseRewardWindow::Parts BuildSimpleRewardPopup(Node& root, const Kit& kit);
void BuildBlockingBackground(Node& root, const Kit& kit);

} // namespace Ember
