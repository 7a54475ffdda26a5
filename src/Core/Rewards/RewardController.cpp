/*
 * Applies reward bundles to the player's state, requests a save and drives the windows that
 * present them. Applying and displaying are separate steps: a balance on screen catches up only
 * when the reward's source is released, which the window does on closing. Callers that show no
 * window release the source themselves. Sprites and cell templates are chosen from the visual
 * config, with a fallback for types it does not list.
 */
#include "Core/Rewards/RewardController.h"

#include "Core/Resource/IResourceManager.h"
#include "Core/User/IUserController.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Log.h"

#include <fmt/ranges.h>

namespace Ember {
namespace {

class VisualRewardReleaser final : public IReleaseReward {
public:
    explicit VisualRewardReleaser(std::function<Task<>(RewardSource, float)> release) : _release(std::move(release)) {}

    Task<> ReleaseDelayed(RewardSource source, float delay) override { return _release(source, delay); }

private:
    std::function<Task<>(RewardSource, float)> _release;
};

} // namespace

std::unique_ptr<IReleaseReward>
VisualRewardReleaserFactory::Create(std::function<Task<>(RewardSource source, float delay)> release) {
    return std::make_unique<VisualRewardReleaser>(std::move(release));
}

RewardController::RewardController(IUserController& users, Presentation presentation)
    : _users(users), _presentation(std::move(presentation)) {
    // Without a user the list of releasers stays empty, and ReleaseReward then does nothing.
    if (!_users.HasUser()) {
        Log::Warning("User currency data is null");
        return;
    }
    UserCurrencyData& currencies = _users.User().UserCurrencyData;
    // The lambda refers to the currencies object itself, so that object must live as long as the
    // releaser is used.
    _releasers.push_back(VisualRewardReleaserFactory::Create([&currencies](RewardSource source, float delay) {
        return currencies.ReleaseDelayedCurrencies(source, delay);
    }));
}

void RewardController::ApplyReward(const RewardModel& bundle, RewardSource source) {
    for (const RewardPtr& reward : bundle.rewards)
        reward->Apply(_users.User(), source);
    // One request covers the whole bundle. It is not reached if a reward throws, although the
    // rewards before it are already applied.
    _users.RequestSave();
}

void RewardController::ReleaseReward(RewardSource source, float delay) {
    // The tasks are not awaited: the call does not report when the balances have caught up, and
    // each releaser gets the same delay.
    for (const std::unique_ptr<IReleaseReward>& releaser : _releasers)
        static_cast<void>(releaser->ReleaseDelayed(source, delay));
}

void RewardController::ApplyRewardWithWindow(const RewardModel& bundle, RewardSource source,
                                             const RewardWindowOptions& options) {
    ApplyReward(bundle, source);
    // An empty bundle, or one whose rewards are all hidden, opens no window, so releasing the
    // source is then left to the caller.
    if (std::ranges::any_of(bundle.rewards, &IReward::IsView))
        ShowRewardWindow(bundle, source, options);
}

void RewardController::ShowRewardWindow(const RewardModel& bundle, RewardSource source,
                                        const RewardWindowOptions& options) {
    // The source and the next window are copied, as the options may be gone when the window
    // closes. The controller itself must still exist then. The release comes first, so the next
    // window opens after it was requested.
    const auto onClose = [this, source, next = options.OnCloseWindow] {
        ReleaseReward(source, 0.0f);
        if (next != Window::Empty)
            _presentation.Views->Show(next);
    };
    _presentation.Views->Show(options.Type, {.Argument = RewardWindowParams{bundle, onClose},
                                             .BlockSwitchPanel = options.BlockSwitchPanel,
                                             .ForceOpen = options.ForceOpen,
                                             .WithHideCurrent = options.WithHideCurrent});
}

void RewardController::ShowSimpleRewardPopup(const RewardModel& bundle, RewardSource source) {
    ShowRewardWindow(bundle, source, {.ForceOpen = true, .Type = Window::SimpleRewardPopup});
}

std::shared_ptr<const Sprite> RewardController::GetSpriteForReward(const IReward& reward) const {
    // An icon set for the reward's type wins; otherwise the view key is looked up in the atlas of
    // the core group.
    if (const auto* icon = _presentation.Visuals.Dictionary.Find(reward.Type()))
        return *icon;
    return _presentation.Resources->GetSpriteByNameInAtlas(reward.GetViewKey(), ResourceGroup::core);
}

const RewardCellTemplate& RewardController::GetVisual(const IReward& reward) const {
    // The result refers into the controller's own config, so it must not be kept longer than the
    // controller.
    const RewardCellTemplate* own = _presentation.Visuals.UniqueVisuals.Find(reward.Type());
    return own ? *own : _presentation.Visuals.DefaulVisual;
}

void RewardController::ChangeBalance(const std::function<void()>& action) {
    if (action)
        action();
}

OrderedMap<std::string, std::int64_t> RewardController::CalcBalance() const {
    const UserCurrencyData& money = _users.User().UserCurrencyData;
    return {{EnumName(RewardType::gold), money.GetValue(CurrencyType::Soft)},
            {EnumName(RewardType::Unit_Keys), money.GetValue(CurrencyType::Unit_Keys)},
            {EnumName(RewardType::Hero_Keys), money.GetValue(CurrencyType::Hero_Keys)}};
}

std::string RewardController::GetStataForRewards(const RewardModel& bundle) {
    std::vector<std::string> keys;
    keys.reserve(bundle.rewards.size());
    // Keys are joined in bundle order, and a reward without a key leaves an empty part: gold_50,
    // nothing and Unit_Keys_2 give "gold_50//Unit_Keys_2". An empty bundle gives an empty string.
    for (const RewardPtr& reward : bundle.rewards)
        keys.push_back(reward->GetStataKey());
    return fmt::to_string(fmt::join(keys, "/"));
}

} // namespace Ember
