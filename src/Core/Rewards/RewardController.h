#pragma once

#include "Core/Rewards/RewardVisuals.h"
#include "Core/View/ViewIds.h"
#include "Engine/Base/Lazy.h"
#include "Engine/Base/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace Ember {

class IResourceManager;
class IUserController;
class IViewManager;

/// How a reward window is asked for.
struct RewardWindowOptions {
    bool BlockSwitchPanel = false;
    bool ForceOpen = false;
    bool WithHideCurrent = false;
    Window Type = Window::RewardWindow;
    /// Opened when the reward window closes.
    Window OnCloseWindow = Window::Empty;
};

/// Lets a display catch up with what a source has given.
class IReleaseReward {
public:
    virtual ~IReleaseReward() = default;
    virtual Task<> ReleaseDelayed(RewardSource source, float delay) = 0;
};

struct VisualRewardReleaserFactory {
    /// A releaser that runs `release`, and is done when its task is.
    static std::unique_ptr<IReleaseReward> Create(std::function<Task<>(RewardSource source, float delay)> release);
};

/// The one place where rewards reach the player's state.
class RewardController {
public:
    /// What it takes to show rewards. Applying them needs none of it.
    struct Presentation {
        Lazy<IViewManager> Views;
        Lazy<IResourceManager> Resources;
        RewardVisualConfig Visuals;
    };

    /// Releases the balances of the player who is loaded now; a state swapped in later is not followed.
    explicit RewardController(IUserController& users) : RewardController(users, {}) {}
    RewardController(IUserController& users, Presentation presentation);

    /// Applies every reward and saves. The displayed balance lags until `source` is released.
    void ApplyReward(const RewardModel& bundle, RewardSource source);
    /// Lets the displayed balance catch up with what came from `source`, after `delay` seconds.
    void ReleaseReward(RewardSource source, float delay);

    void ApplyRewardWithWindow(const RewardModel& bundle, RewardSource source, const RewardWindowOptions& options = {});
    /// These two apply nothing. Closing the window releases `source`.
    void ShowRewardWindow(const RewardModel& bundle, RewardSource source, const RewardWindowOptions& options = {});
    void ShowSimpleRewardPopup(const RewardModel& bundle, RewardSource source);

    std::shared_ptr<const Sprite> GetSpriteForReward(const IReward& reward) const;
    const RewardCellTemplate& GetVisual(const IReward& reward) const;

    void ChangeBalance(const std::function<void()>& action);
    /// The three balances, by the name of their RewardType.
    OrderedMap<std::string, std::int64_t> CalcBalance() const;
    /// How the statistics name a bundle: "gold_50/Unit_Keys_2".
    static std::string GetStataForRewards(const RewardModel& bundle);

private:
    IUserController& _users;
    Presentation _presentation;
    std::vector<std::unique_ptr<IReleaseReward>> _releasers;
};

} // namespace Ember
