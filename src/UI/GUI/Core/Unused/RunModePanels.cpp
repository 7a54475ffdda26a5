/*
 * Drives four pieces of battle UI with tweens and level events: a money counter, an objectives
 * message, a round counter and tutorial overlays. A money change stores the old and new amounts,
 * slides the counter in and then counts, and the counter slides out after a pause. Attracted
 * particles can start that same count earlier, and the stored target amount keeps it from running
 * twice. The message and the overlays change scale or alpha, while the round text follows the
 * level's completed rounds.
 */
#include "UI/GUI/Core/Unused/RunModePanels.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Locale/LocaleControllerBase.h"
#include "Core/Model/SystemModel.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/View/IViewManager.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiParticles.h"
#include "Engine/Ui/UiTweens.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"

#include <fmt/format.h>

namespace Ember {
namespace {

constexpr float SlideDuration = 0.3f;
constexpr float CountDuration = 0.5f;
// Seconds the counter rests at the final amount. A full animated change takes 0.3 + 0.5 + 0.6 +
// 0.3 = 1.7 s when the count starts at the end of the slide.
constexpr float StayAfterCount = 0.6f;

constexpr float FoldDuration = 0.2f;
constexpr float OverlayFade = 0.3f;

/// Scales the y of a node, as a pop-up unfolds and folds.
Tween TweenScaleY(Node& node, float y, float duration) {
    return Tweens::Of(node).To(
        node, [&node] { return node.LocalScale().y; },
        [&node](float value) {
            // The scale is read afresh at each step, so changes made to x and z during the tween
            // are kept.
            Vec3 scale = node.LocalScale();
            scale.y = value;
            node.SetLocalScale(scale);
        },
        y, duration);
}

} // namespace

CoreMoneyCounter::CoreMoneyCounter(Node& node, const Parts& parts, ISceneFlowManager& sceneFlow, ISoundManager& sound,
                                   IViewManager& views)
    : BaseUIController(node), _parts(parts), _sceneFlow(sceneFlow), _sound(sound), _views(views) {}

void CoreMoneyCounter::OnCreated() {
    BaseUIController::OnCreated();
    auto* scene = _sceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
    if (_parts.Attractor)
        Keep(_parts.Attractor->Attracted.Subscribe([this] { Count(true); }));
    if (scene)
        Keep(scene->GetLevelData().LevelState.MoneyAmountChanged.Subscribe(
            [this](std::int64_t from, std::int64_t to) { OnMoneyChanged(from, to); }));
    // The resting place has to be read before the next line moves the counter to the hidden point,
    // as later slides return to it.
    _initialPosition = _parts.Counter.AnchoredPosition;
    _parts.Counter.AnchoredPosition = _parts.HiddenPoint.AnchoredPosition;
    SetText(scene ? scene->GetLevelData().LevelState.Money() : 0);
}

// Changes that arrive while the battle window is showing are not animated, and their amounts are
// not stored.
void CoreMoneyCounter::OnMoneyChanged(std::int64_t oldMoney, std::int64_t newMoney) {
    if (!_views.IsShowing(Window::BattleWindow))
        UpdateMoney(oldMoney, newMoney, true);
}

void CoreMoneyCounter::UpdateMoney(std::int64_t oldMoney, std::int64_t newMoney, bool showAnimation) {
    // Equal amounts only refresh the text: nothing slides, and the stored pair stays as it was.
    if (oldMoney == newMoney) {
        SetText(oldMoney);
        return;
    }
    _oldMoney = oldMoney;
    _newMoney = newMoney;
    if (!showAnimation) {
        Count(false);
        return;
    }
    TweenAnchoredPosition(_parts.Counter, _initialPosition, SlideDuration).OnComplete([this] { Count(false); });
}

// Reached from both the end of the slide and the attractor. Whichever comes first records the
// target and starts the count; the other finds the target equal to the new amount and returns. For
// a change from 100 to 150, the first call sets the target to 150 and later ones do nothing until
// another amount is stored.
void CoreMoneyCounter::Count(bool withSound) {
    if (_newMoney == _targetMoney)
        return;
    _targetMoney = _newMoney;
    if (withSound)
        _sound.Play(AudioClipType::Sound_CoinCount_01);
    _tween.Kill();
    _tween = Tweens::Of(*this)
                 .Between(GetNode(), static_cast<float>(_oldMoney), static_cast<float>(_newMoney), CountDuration,
                          [this](float money) { SetText(static_cast<std::int64_t>(money)); })
                 .OnKill([this] { SetText(_newMoney); })
                 .OnComplete([this] {
                     TweenAnchoredPosition(_parts.Counter, _parts.HiddenPoint.AnchoredPosition, SlideDuration)
                         .SetDelay(StayAfterCount);
                 });
}

void CoreMoneyCounter::HideCounter(float delay) {
    // Killing a running count first puts its final amount in the text, so the counter does not
    // leave with a half-counted number.
    _tween.Kill();
    _tween = TweenAnchoredPosition(_parts.Counter, _parts.HiddenPoint.AnchoredPosition, SlideDuration).SetDelay(delay);
}

void CoreMoneyCounter::SetText(std::int64_t money) const {
    _parts.Text.SetText(DigitExtensions::FormatNumber(money));
}

Task<> ObjectivesPanel::Show() {
    _message.SetActive(false);
    co_await BaseUIController::Show();
}

Task<> ObjectivesPanel::ShowPopup() {
    _message.SetActive(true);
    // The previous run ended with the message faded out and folded flat, so both alpha and scale
    // are reset before it unfolds again.
    _message.Get<CanvasGroup>().Alpha = 1.0f;
    _message.SetLocalScale({1.0f, 0.0f, 1.0f});
    co_await Tasks().Share(HideShow());
}

Task<> ObjectivesPanel::HideShow() {
    Scheduler& scheduler = GetScheduler();
    co_await scheduler.Delay(0.3);
    co_await TweenScaleY(_message, 1.0f, FoldDuration).SetEase(Ease::OutCirc).WaitForCompletion();
    co_await scheduler.Delay(0.5);
    // Not awaited: it lasts as long as the fold below, so both end together and the node is
    // switched off only after that. The whole run takes 0.3 + 0.2 + 0.5 + 0.2 = 1.2 s.
    TweenFade(_message.Get<CanvasGroup>(), 0.0f, FoldDuration);
    co_await TweenScaleY(_message, 0.0f, FoldDuration).SetEase(Ease::InCirc).WaitForCompletion();
    _message.SetActive(false);
}

CoreProgressBar::CoreProgressBar(Node& node, TextLabel& progressText, ISceneFlowManager& sceneFlow,
                                 const LocaleControllerBase& locale)
    : BaseUIController(node),
      _progressText(progressText),
      _sceneFlow(sceneFlow),
      _roundLocale(locale.GetTranslation("Round_title")) {}

Task<> CoreProgressBar::Show() {
    if (auto* scene = _sceneFlow.GetSceneController<BaseCoreSceneBehaviour>()) {
        // Read before subscribing, so a round update already has the limit to print: round 2 of 5
        // ends the text with "2/5".
        _roundsLimit = scene->GetSystemModel().CoreModel.RoundsLimit;
        Keep(scene->GetLevelData().BattleContext.RoundsComplete.Subscribe(
            [this](int round) { UpdateRoundText(round); }));
    }
    co_await BaseUIController::Show();
}

void CoreProgressBar::UpdateRoundText(int round) {
    _progressText.SetText(fmt::format("{} {}/{}", _roundLocale, round, _roundsLimit));
}

Task<> CoreTutorHelper::CustomTutorialAction(std::string_view parameter) {
    if (parameter == "ShowTop") {
        TweenFade(_top, 1.0f, OverlayFade);
    } else if (parameter == "ShowBottom") {
        // The only action that touches both overlays: the bottom one fades in while the top one
        // fades out.
        TweenFade(_bottom, 1.0f, OverlayFade);
        TweenFade(_top, 0.0f, OverlayFade);
    } else if (parameter == "HideBottom") {
        TweenFade(_bottom, 0.0f, OverlayFade);
    }
    co_return;
}

} // namespace Ember
