/*
 * Plays a reward window in and out and reports its acceptance a single time. HandleArguments
 * stores the parameters and builds the cells, so it has to run before MakeShowAnimation, which
 * brings those cells in one by one. A tap goes through CollectClick, which refuses it until
 * AllowClosing has finished, while the popup's timer calls Close directly. Close and Hide both
 * lead to Accept, whose flag keeps the second arrival silent.
 */
#include "UI/GUI/Rewards/RewardWindows.h"

#include "Core/Rewards/RewardWindowObject.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/Statistic/StatisticActionsController.h"
#include "Core/View/ViewManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiTweens.h"

namespace Ember {
namespace {

constexpr float FadeDuration = 0.25f;
constexpr float CellInterval = 0.1f;
constexpr float SecondsBeforeClosing = 0.5f;
constexpr float PopupSeconds = 1.0f;

void PopIn(const Sequence& sequence, float at, CanvasGroup& group) {
    sequence.Insert(at, TweenScale(group.GetNode(), 1.0f, 0.25f).From(0.7f).SetEase(Ease::OutBack))
        .Insert(at, TweenFade(group, 1.0f, 0.15f).From(0.0f));
}

} // namespace

BaseRewardWindow::BaseRewardWindow(Node& node, Parts parts, Services services)
    : TypedUIController(node), _parts(std::move(parts)), _services(services) {}

Task<> BaseRewardWindow::Show() {
    _services.Sound.Play(AudioClipType::Sound_Reward_01);
    _services.Actions.SendActionsEvent({.name1 = "reward", .actionType = "show"});
    return BaseUIController::Show();
}

Task<> BaseRewardWindow::Hide() {
    Accept();
    return BaseUIController::Hide();
}

void BaseRewardWindow::CollectClick() {
    if (_canClose)
        Close();
}

void BaseRewardWindow::Close() {
    // A tap and the popup's timer can both get here, so a hide that is already running is left
    // alone.
    if (HideInProcess)
        return;
    Accept();
    _services.Views.Hide(*this);
}

void BaseRewardWindow::OnCreated() {
    BaseUIController::OnCreated();
    Keep(_parts.CollectButton.Clicked.Subscribe([this] { CollectClick(); }));
    _services.Views.Hide(UiPanel::PlayButton);
}

void BaseRewardWindow::HandleArguments(const RewardWindowParams& argument) {
    Argument = argument;
    _windowObjects = _parts.Finder.MakeCells(argument.RewardModel, _parts.Cells, _services.Rewards);
}

void BaseRewardWindow::MakeShowAnimation(const Sequence& sequence) {
    sequence.Insert(0.0f, TweenFade(*_canvasGroup, 1.0f, FadeDuration).From(0.0f));
    PopIn(sequence, 0.1f, _parts.Title);
    sequence.InsertCallback(0.1f, [this] {
        for (Node* effect : _parts.Vfx)
            effect->SetActive(true);
    });

    // With three cells they start at 0.2, 0.3 and 0.4 seconds; slot ends at 0.5, and the button
    // follows at 0.6. With no cells the button comes at 0.3.
    float slot = 0.2f;
    for (RewardWindowObject* cell : _windowObjects) {
        cell->MakeShowAnimation(sequence, slot);
        slot += CellInterval;
    }
    PopIn(sequence, slot + CellInterval, _parts.BottomButton);
    BaseUIController::MakeShowAnimation(sequence);
    // Counts from here and not from the end of the sequence, so with many cells a tap is accepted
    // before the button has come in.
    Tasks().Run(AllowClosing());
}

void BaseRewardWindow::MakeHideAnimation(const Sequence& sequence) {
    sequence.Insert(0.0f, TweenFade(*_canvasGroup, 0.0f, FadeDuration).From(1.0f));
    BaseUIController::MakeHideAnimation(sequence);
}

Task<> BaseRewardWindow::AllowClosing() {
    co_await GetScheduler().Delay(SecondsBeforeClosing);
    _canClose = true;
}

void BaseRewardWindow::Accept() {
    // The flag is set before the callback runs, so an OnClose that hides this window again can't
    // trigger itself a second time.
    if (std::exchange(_isAccepted, true))
        return;
    _services.Actions.SendActionsEvent({.name1 = "reward", .actionType = "accept"});
    if (Argument.OnClose)
        Log::Guard(Argument.OnClose);
}

void SimpleRewardPopup::MakeShowAnimation(const Sequence& sequence) {
    BaseRewardWindow::MakeShowAnimation(sequence);
    Tasks().Run(CloseInTime());
}

Task<> SimpleRewardPopup::CloseInTime() {
    co_await GetScheduler().Delay(PopupSeconds);
    Close();
}

} // namespace Ember
