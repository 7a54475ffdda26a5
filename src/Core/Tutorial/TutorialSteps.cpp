// The step runner of the tutorial controller: it plays the current tutorial's steps one after the other.

#include "Core/Cameras/CameraManager.h"
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/Statistic/StatisticActionsController.h"
#include "Core/Tutorial/TutorialController.h"
#include "Core/Tutorial/TutorialGUIHelper.h"
#include "Core/Tutorial/TutorialNames.h"
#include "Core/Tutorial/TutorialViewController.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/SignalBus.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/RectTransform.h"

#include <charconv>

namespace Ember {
namespace {

// ShowHighlight takes these delays in milliseconds. The highlight at index i starts after 300 + 10
// * i, so three highlights start at 300, 310 and 320 ms, and the dimming follows at 330 ms.
constexpr int FirstHighlightDelayMs = 300, NextHighlightDelayMs = 10;
constexpr float PointerWaitForDimming = 0.4f;
constexpr float UndimmedFade = 0.3f;

/// "1.5" is a second and a half whatever the language of the device.
float ParseSeconds(const std::string& text) {
    // from_chars uses no locale, and the whole text must be consumed: "1.5" gives 1.5, while
    // "1.5s" stops early and "" reads nothing, so both throw. The error passes through
    // SubscribeCompletion and PlayStep to ShowNextStep, which ends the tutorial.
    float seconds = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("\"{}\" is no number of seconds", text));
    return seconds;
}

bool Dims(const Step& step) {
    return std::ranges::any_of(step.highlights, [](const auto& highlight) {
        return !highlight->disableBlackScreen && !highlight->disableVisualHighlight;
    });
}

} // namespace

// Coroutines carry the key they were started with and ask this after a wait. The run number tells
// apart two runs that stand at the same index: a key with run 1 and index 2 is stale once _run is
// 2, even if _currentStepIndex is 2 again.
bool TutorialController::IsCurrent(StepKey key) const {
    return _currentTutorial && key.Run == _run && key.Index == _currentStepIndex;
}

void TutorialController::SendStepAction(const char* action, int index) const {
    _use.Actions.SendActionsEvent(
        {.name1 = "tutorial", .actionType = action, .str1 = fmt::format("{}_{}", _currentTutorial->id, index)});
}

Task<> TutorialController::ShowNextStep() {
    const StepKey key = CurrentKey();
    try {
        co_await PlayStep(key);
    } catch (const std::exception& error) {
        // Only the run is compared, not the index: an error still ends the tutorial if its step
        // has moved on by then, while one from an earlier run is dropped and cannot stop the
        // tutorial that replaced it.
        if (key.Run == _run && _currentTutorial) {
            _logger.LogError("{}", error.what());
            DeActivate(false, true);
        }
    }
}

// Plays one step, from clearing the overlay to showing its pointers. The step may be completed or
// the tutorial stopped during a co_await, so the key is checked again after the waits before the
// overlay is touched.
Task<> TutorialController::PlayStep(StepKey key) {
    _logger.Log("Tutorial step: {}", key.Index);
    TutorialViewController& overlay = *_tutorialViewController;
    Scheduler& clock = _use.Scene.GetScheduler();
    const Step* step = CurrentStep();
    if (!step) {
        // No step at this index means the steps have run out. The tutorial then ends one frame
        // later, with true as the first argument of DeActivate where the failure paths pass false.
        co_await clock.NextFrame();
        if (key.Run == _run && _currentTutorial)
            DeActivate(true, true);
        co_return;
    }
    SendStepAction("start", key.Index);
    overlay.Clear(0.0f);
    if (step->stepDelay > 0) {
        co_await clock.Delay(step->stepDelay);
        if (!IsCurrent(key))
            co_return;
    }
    // Has to come after Clear, which sets _softCallback to null. A tap during stepDelay therefore
    // finds no callback.
    overlay._softCallback = [this, key] { handler_softDelegateClick(key); };

    SubscribeCompletion(key, step->completeCondition);
    const bool dims = Dims(*step);
    Activate(dims);
    if (!dims)
        overlay.HideBlackScreen(UndimmedFade);
    // Kept in a local because the flag may change during the waits below. The tap is armed here if
    // input is already on, otherwise at the end, once the pointers are requested.
    const bool inputWasOn = _inputMustBeActive;
    if (inputWasOn)
        ArmTap(key);

    // The longest wait wins: with a visible highlight and delays of 0 and 0.7 seconds it is 0.7,
    // with delays of 0 it is 0.4. If the highlights have no visuals and no delay, it stays 0.
    float pointerWait = 0.0f;
    std::vector<Task<>> highlights;
    for (int i = 0; const auto& highlight : step->highlights) {
        if (!highlight->disableVisualHighlight)
            pointerWait = std::max(pointerWait, PointerWaitForDimming);
        pointerWait = std::max(pointerWait, highlight->delay);
        highlights.push_back(ShowHighlight(highlight, FirstHighlightDelayMs + NextHighlightDelayMs * i++, key));
    }
    if (dims && !step->highlights.empty())
        overlay.ShowBlackScreen(
            UndimmedFade, static_cast<float>(FirstHighlightDelayMs + NextHighlightDelayMs * step->highlights.size()));

    if (step->action) {
        try {
            co_await _use.Helper.DoAction(*step->action, [this, key] { return IsCurrent(key); });
        } catch (const std::exception& error) {
            if (IsCurrent(key)) {
                DeActivate(false, true);
                _logger.LogError("{}", error.what());
            }
        }
    }
    // ShowHighlight hands the hand and arrow settings to the overlay, and ShowPointers works on
    // what has been collected, so the highlights must finish first.
    co_await WhenAll(std::move(highlights));
    if (!IsCurrent(key) || !_activated)
        co_return;

    const bool ignoresDimming =
        std::ranges::any_of(step->highlights, [](const auto& highlight) { return highlight->ignoreBlackscreenDelay; });
    overlay.ShowPointers(overlay.BlackScreenNotShown() && !ignoresDimming ? pointerWait : 0.0f);
    if (step->showTapToContinue)
        overlay.ShowTapToContinue();
    if (!inputWasOn)
        ArmTap(key);
}

// Ties the end of the step to one event source. The handlers go into _stepHandlers, which
// CompleteStep clears, and they hold copies of the target text and the key because they outlive
// this call.
void TutorialController::SubscribeCompletion(StepKey key, const CompleteCondition& condition) {
    using enum CompleteCondition::ConditionType;
    const std::string target = condition.target;
    const auto completeIf = [this, key](bool matches) {
        if (matches && IsCurrent(key))
            CompleteStep();
    };
    IViewManager& views = _use.Views;
    ISceneFlowManager& flow = _use.SceneFlow;
    const auto onWindow = [target, completeIf](Window window) { completeIf(CompareString(target, EnumName(window))); };
    const auto onPanel = [target, completeIf](UiPanel panel) { completeIf(CompareString(target, EnumName(panel))); };
    // Only scenes accept "any"; windows and panels must match by enum name.
    const auto onScene = [target, completeIf](Scene scene) {
        completeIf(target == "any" || CompareString(target, EnumName(scene)));
    };
    switch (condition.type) {
    case soft:
        break;
    case openWindow:
        _stepHandlers += views.WindowShown.Subscribe(onWindow);
        break;
    case closeWindow:
        _stepHandlers += views.WindowHidden.Subscribe(onWindow);
        break;
    case customEvent:
        _stepHandlers += _use.Signals.Subscribe<TutorialSignal>([target, completeIf](const TutorialSignal& signal) {
            completeIf(CompareString(target, signal.EventName));
        });
        break;
    case closePanel:
        _stepHandlers += views.PanelHidden.Subscribe(onPanel);
        break;
    case openPanel:
        _stepHandlers += views.PanelShown.Subscribe(onPanel);
        break;
    case timeOut:
        _tasks.Run(TimeOutTutorial(ParseSeconds(target), key));
        break;
    case showWindow:
        _stepHandlers += views.WindowShowing.Subscribe(onWindow);
        break;
    case startLoad:
        // Any load completes the step; the target is not looked at.
        _stepHandlers += flow.OnStartLoading.Subscribe([completeIf](Scene) { completeIf(true); });
        break;
    case hidingScene:
        _stepHandlers += flow.OnHide.Subscribe(onScene);
        break;
    case openScene:
        _stepHandlers += flow.OnPreAfterShow.Subscribe(onScene);
        break;
    case fullCloseWindow:
        _stepHandlers += views.WindowFullHidden.Subscribe(onWindow);
        break;
    }
}

void TutorialController::ArmTap(StepKey key) {
    const Step* step = CurrentStep();
    if (!IsCurrent(key) || !step || step->completeCondition.type != CompleteCondition::ConditionType::soft)
        return;
    _logger.Log("Tutorial soft callback name: {} step: {}", _currentTutorial->id, key.Index);
    _checkSoftTutor = true;
}

void TutorialController::handler_softDelegateClick(StepKey key) {
    // The release that began this step must not also end it.
    if (!_checkSoftTutor || !IsCurrent(key) || _use.Scene.GetScheduler().Frame() == _stepBegunFrame)
        return;
    _use.Sound.Play(AudioClipType::Sound_Button_02);
    // Cleared before CompleteStep so that a second tap finds nothing to call. This destroys the
    // stored function while it is running, which works because the overlay's tap handler calls a
    // copy.
    _tutorialViewController->_softCallback = nullptr;
    _checkSoftTutor = false;
    CompleteStep();
}

void TutorialController::CompleteStep() {
    if (!_currentTutorial)
        return;
    // A window that ends the step comes in over what the step pointed at: from its first frame it shows nothing of
    // the step, neither the marks fading out nor the dimming.
    using enum CompleteCondition::ConditionType;
    const Step* done = CurrentStep();
    TutorialViewController* overlay = _tutorialViewController.Get();
    if (done && overlay && (done->completeCondition.type == showWindow || done->completeCondition.type == openWindow))
        overlay->ClearAtOnce();
    SendStepAction("finish", _currentStepIndex);
    _use.Resources.ReleaseCachedResources(_cachedResources);
    _stepHandlers.Clear();
    _checkSoftTutor = false;
    // From here on, tasks holding the old key fail IsCurrent and stop by themselves. The frame is
    // stored for the tap check, and ShowNextStep takes its key from the new index, so it has to
    // come last.
    ++_currentStepIndex;
    _stepBegunFrame = _use.Scene.GetScheduler().Frame();
    _tasks.Run(ShowNextStep());
}

Task<bool> TutorialController::SafeDelay(float seconds, StepKey key) {
    co_await _use.Scene.GetScheduler().Delay(seconds);
    co_return IsCurrent(key) && _activated;
}

// Unlike SafeDelay, this does not ask for _activated, so the step also times out while the
// tutorial is not activated.
Task<> TutorialController::TimeOutTutorial(float seconds, StepKey key) {
    co_await _use.Scene.GetScheduler().Delay(seconds);
    if (IsCurrent(key))
        CompleteStep();
}

Task<> TutorialController::ShowHighlight(std::shared_ptr<StepHighlight> highlight, int additionalDelayMs, StepKey key) {
    TutorialViewController& overlay = *_tutorialViewController;
    co_await _use.Scene.GetScheduler().Delay(static_cast<float>(additionalDelayMs) / 1000.0f);
    if (!IsCurrent(key))
        co_return;
    // While the dimming is not shown, a delay of 0.1 becomes 0.4 and one of 0.6 stays. With
    // ignoreBlackscreenDelay, 0.1 stays too.
    float bubbleWait = highlight->delay;
    if (overlay.BlackScreenNotShown() && !highlight->ignoreBlackscreenDelay)
        bubbleWait = std::max(bubbleWait, PointerWaitForDimming);

    if (auto gui = std::dynamic_pointer_cast<GuiHighlight>(highlight)) {
        if (gui->target == "camera") {
            ShowBubble(*gui, {}, bubbleWait, key, false);
            co_return;
        }
        const Handle<Node> element = co_await _use.Helper.FindGuiElement(gui->target, gui->element, gui->searchTimeout);
        if (!IsCurrent(key))
            co_return;
        if (!element) {
            _logger.LogWarn("Can't find {} - {}", gui->target, gui->element);
            DeActivate(false, true);
            co_return;
        }
        // Started before the highlight is awaited, since that call waits for gui->delay itself and
        // would push the bubble back.
        ShowBubble(*gui, {element}, bubbleWait, key);
        const bool shown =
            co_await overlay.ShowGuiHighlight(element, gui, gui->delay, [this, key] { return IsCurrent(key); });
        // False also comes back when the step changed during the delay; only a target that
        // vanished from the current step is a failure.
        if (!shown && IsCurrent(key)) {
            _logger.LogWarn("Can't find {}", gui->element);
            DeActivate(false, true);
        }
    } else if (auto geometry = std::dynamic_pointer_cast<GeometryHighlight>(highlight)) {
        TutorialPos place{geometry->position, 1.0f};
        if (!geometry->element.empty()) {
            if (const auto found = _use.Helper.FindPosInWorld(geometry->element)) {
                place = *found;
                // The pointers aim at highlight->position, not at the place passed for the hole,
                // so the element's position is written back for them to point there.
                if (geometry->useElementPos)
                    geometry->position = found->Position;
            }
        }
        _tasks.Run(overlay.ShowGeometryHighlight(geometry, place.Position, place.Scale, geometry->delay));
        ShowBubble(*geometry, {{}, place.Position}, bubbleWait, key);
    }
}

void TutorialController::ShowBubble(const StepHighlight& highlight, TutorialAim aim, float delay, StepKey key,
                                    bool hasTarget) {
    if (highlight.bubbleLocaleId.empty())
        return;
    // The bubble keeps its own copy: the step's highlight may be read again by a later run.
    auto copy = std::make_shared<StepHighlight>(highlight);
    _tasks.Run(ShowBubbleAfter(std::move(copy), std::move(aim), delay, key, hasTarget));
}

Task<> TutorialController::ShowBubbleAfter(std::shared_ptr<const StepHighlight> highlight, TutorialAim aim, float delay,
                                           StepKey key, bool hasTarget) {
    if (!co_await SafeDelay(delay, key))
        co_return;
    _tutorialViewController->ShowBubbleWithoutCharacter(aim, highlight->bubbleOffset, highlight->bubbleLocaleId,
                                                        highlight->useAnchors, highlight->bubbleOnlyText,
                                                        highlight->onlyTextWidth, hasTarget);
}

} // namespace Ember
