#pragma once

#include "Core/Rewards/RewardVisuals.h"
#include "Core/View/BaseUIController.h"

namespace Ember {

class Button;
class ISoundManager;
class StatisticActionsController;
class ViewManager;

/// Shows a bundle that was already applied, and tells its sender when the player has seen it.
class BaseRewardWindow : public TypedUIController<RewardWindowParams> {
public:
    struct Parts {
        Button& CollectButton;
        Node& Cells;
        CanvasGroup& Title;
        CanvasGroup& BottomButton;
        std::vector<Node*> Vfx; // off until the title comes in
        RewardVisualFinder Finder;
    };
    struct Services {
        ViewManager& Views;
        RewardController& Rewards;
        StatisticActionsController& Actions;
        ISoundManager& Sound;
    };

    BaseRewardWindow(Node& node, Parts parts, Services services);

    Task<> Show() override;
    /// However it comes to be hidden, the bundle counts as accepted.
    Task<> Hide() override;

    void CollectClick();
    void Close();

protected:
    void OnCreated() override;
    void HandleArguments(const RewardWindowParams& argument) override;
    void MakeShowAnimation(const Sequence& sequence) override;
    void MakeHideAnimation(const Sequence& sequence) override;

private:
    Task<> AllowClosing();
    void Accept();

    Parts _parts;
    Services _services;
    std::vector<RewardWindowObject*> _windowObjects; // children of this window
    bool _canClose = false;
    bool _isAccepted = false;
};

/// Stays until the player taps. Its two captions translate themselves.
class RewardWindow final : public BaseRewardWindow {
public:
    using BaseRewardWindow::BaseRewardWindow;
};

/// Closes itself after a second.
class SimpleRewardPopup final : public BaseRewardWindow {
public:
    using BaseRewardWindow::BaseRewardWindow;

private:
    void MakeShowAnimation(const Sequence& sequence) override;
    Task<> CloseInTime();
};

} // namespace Ember
