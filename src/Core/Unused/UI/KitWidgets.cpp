/*
 * Implements a set of small, independent interface widgets. Most effects are tweens put on a
 * sequence, and a widget that can be restarted kills its former sequence before building the next.
 * Waits run as tasks on the scheduler, as in the popup's delayed hiding and the slot machine's
 * spin. Optional parts may be absent, and the methods that use them check first.
 */
#include "Core/Unused/UI/KitWidgets.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Haptics/IVibrationController.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr float TextStep = 1.5f; // s a text of an animated popup
constexpr float HCFade = 0.3f;

// Compares the squared length, so a vector shorter than 0.00001 counts as zero without a square
// root.
bool IsZero(Vec2 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

bool IsZero(Vec3 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

} // namespace

void AuraBreathing::OnUpdate(float deltaTime) {
    _timer += deltaTime;
    if (!_graphic)
        return;
    // Counts half cycles, which the next line folds into a triangle wave. With a cycle of 2 s and
    // alphas 0.3 to 0.7, 0.5 s gives a wave of 0.5 and alpha 0.5, 1 s gives the peak of 0.7, and 2
    // s is back at 0.3. CycleDuration must not be zero.
    const float u = _timer / (CycleDuration / 2.0f);
    const float wave = std::clamp(1.0f - std::abs(std::fmod(u, 2.0f) - 1.0f), 0.0f, 1.0f);
    _graphic->Tint.A = MinAlpha + (MaxAlpha - MinAlpha) * wave;
}

SceneBackButton::SceneBackButton(Node& node, Button& button, ISceneFlowManager& sceneFlow, Scene target)
    : BaseUIController(node), _sceneFlow(sceneFlow), _target(target) {
    // Keep holds the subscription for this controller, whose members the handler uses. The switch
    // is given a minimum length of half a second.
    Keep(button.Clicked.Subscribe(
        [this] { GetScheduler().RunFree(_sceneFlow.SwitchSceneAsync(_target, {.MinimumSeconds = 0.5f})); }));
}

TextPopup::TextPopup(Node& node, TextLabel& text, IViewManager& views, IVibrationController* vibration)
    : BaseUIController(node), _text(text), _views(views), _vibration(vibration) {}

Task<> TextPopup::SetText(std::string text, float yPos, float hideDelay) {
    // A sequence left from animated texts would go on changing the label and its alpha, so it is
    // stopped before the new text is set.
    _textSequence.Kill();
    _textSequence = Tweens::Of(*this).NewSequence(GetNode());
    RectTransform& rect = RectOf(GetNode());
    rect.AnchoredPosition = {0.0f, yPos};
    _text.SetText(std::move(text));
    _text.EditStyle().Size = 55.0f;
    rect.SetSize(0, 1033.0f);
    rect.SetSize(1, 166.0f);
    return Tasks().Share(HideAfter(hideDelay));
}

Task<> TextPopup::SetAnimatedTexts(std::vector<std::string> texts) {
    if (_vibration)
        _vibration->VibrateEffect(VibrationEffect::SHORT_VIBRATION);
    _textSequence.Kill();
    _textSequence = Tweens::Of(*this).NewSequence(GetNode());
    RectTransform& textRect = _text.GetRect();
    // The callbacks run after this method has returned and its list is gone, so each takes its own
    // copy of its text. Text 0 starts at 0 s, text 1 at 1.5 s and text 2 at 3 s.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const float at = TextStep * static_cast<float>(i);
        // Each text brings the panel back, which the one before has faded out.
        _textSequence.InsertCallback(at, [this, text = texts[i]] {
            _text.SetText(text);
            if (_canvasGroup)
                _canvasGroup->Alpha = 1.0f;
        });
        // The text rises from -12 to 12 while it fades, both over its whole step.
        _textSequence.Insert(at, TweenAnchoredY(textRect, 12.0f, TextStep).From(-12.0f));
        _textSequence.Insert(at, TweenFade(_text, 0.0f, TextStep).From(1.0f));
        // The panel fades in the last half second of the step, from 1.0 to 1.5 s, and is gone just
        // as the next text begins.
        if (_canvasGroup)
            _textSequence.Insert(at + 1.0f, TweenFade(*_canvasGroup, 0.0f, 0.5f));
    }
    // Three texts hide the panel after 4.5 s; an empty list asks for no delay at all.
    return Tasks().Share(HideAfter(TextStep * static_cast<float>(texts.size())));
}

Task<> TextPopup::HideAfter(float seconds) {
    co_await GetScheduler().Delay(seconds);
    _views.Hide(UiPanel::TextPopup);
}

void StatView::Init(std::string text) {
    _parts.StatText.SetText(std::move(text));
    // Without a direction neither arrow applies, so a view that is used again must lose what an
    // earlier call switched on.
    for (Node* part : {_parts.ArrowUp, _parts.ArrowDown, _parts.ElixirPanel}) {
        if (part)
            part->SetActive(false);
    }
}

void StatView::Init(std::string text, bool isUp) {
    _parts.StatText.SetText(std::move(text));
    // The arrows change only as a pair; a view with just one of them leaves it as it is.
    if (_parts.ArrowUp && _parts.ArrowDown) {
        _parts.ArrowUp->SetActive(isUp);
        _parts.ArrowDown->SetActive(!isUp);
    }
    // A bonus from earlier use is cleared here, so SetElixirBonus has to come after Init.
    if (_parts.ElixirPanel)
        _parts.ElixirPanel->SetActive(false);
}

void StatView::SetElixirBonus(std::string text) {
    if (!_parts.ElixirPanel || !_parts.ElixirText) {
        Log::Error("No elixir panel found on {}", GetNode().Name());
        return;
    }
    _parts.ElixirText->SetText(std::move(text));
    _parts.ElixirPanel->SetActive(true);
}

void BaseProgressBar::SetValue(float value) {
    _slider.SetValue(value);
}

void BaseProgressBar::SetValueAnimation(float value, float seconds) {
    // The sequence is not kept, so a later call does not stop an animation that is still running.
    Tweens::Of(*this).NewSequence(GetNode()).Append(TweenSlider(_slider, value, seconds));
}

void LockComponent::SetState(bool open) {
    // Open only makes the image transparent; the node stays active.
    _lock.Tint = open ? Color::Clear() : Color::White();
}

Sequence LockComponent::OpenAnimation() {
    constexpr float Swing = 0.1f;
    Node& node = GetNode();
    _sequence.Kill();
    _sequence = Tweens::Of(*this).NewSequence(node);
    _sequence.Insert(0.0f, TweenLocalRotate(node, {0.0f, 0.0f, 15.0f}, Swing));
    // The swings follow each other without a gap: step 1 starts at 0.1 s towards -15 degrees, and
    // step 8 starts at 0.8 s towards 15 and ends at 0.9 s, when the fade and the growth begin.
    for (int step = 1; step <= 8; ++step)
        _sequence.Insert(Swing * static_cast<float>(step),
                         TweenLocalRotate(node, {0.0f, 0.0f, step % 2 == 1 ? -15.0f : 15.0f}, Swing));
    _sequence.Insert(0.9f, TweenFade(_lock, 0.0f, 0.15f));
    _sequence.Insert(0.9f, TweenScale(node, 1.4f, 0.15f));
    // The steps above add up to 1.05 s, which at this speed play in 0.7 s.
    _sequence.SetTimeScale(1.5f);
    return _sequence;
}

RatioViewFilter::RatioViewFilter(Node& node, std::vector<RatioViewFilterData> filters, float safeAreaAspect)
    : Component(node), _filterDatas(std::move(filters)), _ratio(safeAreaAspect) {
    // A standard exception is logged and ends the loop, so entries already applied stay, later
    // ones are skipped and the component is still constructed.
    try {
        for (const RatioViewFilterData& data : _filterDatas) {
            // Both ends of a range count and the walk does not stop at a match, so several entries
            // may act on one element, in list order.
            if (IsElemRatioInRange(data, _ratio))
                Apply(data);
        }
    } catch (const std::exception& failure) {
        Log::Error("Ошибка в RatioViewFilter: {}", failure.what());
    }
}

void RatioViewFilter::Apply(const RatioViewFilterData& data) const {
    // Looked up only when an entry has something to do, so a missing element is reported for
    // matching entries alone. An entry that both scales and moves reports it twice.
    const auto element = [&]() -> Node* {
        if (!data.Element)
            Log::Error("RatioViewFilter: Поставьте поле Element в {} или уберите компонент!", GetNode().Name());
        return data.Element.Get();
    };
    // Zero stands for "not set", which is also the default. An entry therefore cannot scale to
    // zero, and one with both left unset hides its element.
    const bool scales = !IsZero(data.Scale), moves = !IsZero(data.AnchorOffset);
    if (scales) {
        if (Node* node = element())
            node->SetLocalScale(data.Scale);
    }
    // The offset is added to the present position, so matching entries add up, whereas of several
    // scales the last one stays.
    if (moves) {
        if (Node* node = element())
            RectOf(*node).AnchoredPosition += data.AnchorOffset;
    }
    if (!scales && !moves) {
        if (Node* node = element())
            node->SetActive(false);
    }
}

void HCText::SetText(std::string text) {
    _text.SetText(std::move(text));
}

void HCText::MakeShowAnimation(const Sequence& sequence) {
    // Joins the start of the sequence that the base class then extends; without a canvas group
    // only the base's animation remains.
    if (_canvasGroup)
        sequence.Insert(0.0f, TweenFade(*_canvasGroup, 1.0f, HCFade).From(0.0f));
    BaseUIController::MakeShowAnimation(sequence);
}

void HCText::MakeHideAnimation(const Sequence& sequence) {
    if (_canvasGroup)
        sequence.Insert(0.0f, TweenFade(*_canvasGroup, 0.0f, HCFade).From(1.0f));
    BaseUIController::MakeHideAnimation(sequence);
}

void SlotMachine::StartSpin(std::vector<std::string> results) {
    // Stored even during a spin, which reads the results only after its last change. A second loop
    // is never started over the same reels.
    _results = std::move(results);
    if (!_isSpinning)
        Tasks().Run(Spin());
}

std::shared_ptr<const Sprite> SlotMachine::GetRandomSymbol() const {
    if (_parts.Symbols.empty())
        return nullptr;
    return _parts.Symbols[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_parts.Symbols.size())))];
}

std::string SlotMachine::GetRandomText() const {
    if (_parts.Strings.empty())
        return {};
    return _parts.Strings[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_parts.Strings.size())))];
}

std::shared_ptr<const Sprite> SlotMachine::SymbolNamed(std::size_t result) const {
    // A result list that is too short gives no picture instead of reading past its end.
    if (result >= _results.size())
        return nullptr;
    const auto found = std::ranges::find_if(
        _parts.Symbols, [&](const std::shared_ptr<const Sprite>& symbol) { return symbol->Name == _results[result]; });
    // A name that matches no symbol clears the reel.
    return found == _parts.Symbols.end() ? nullptr : *found;
}

// Changes the reels until the duration is used up, then puts the results in place. With 2 s and
// 0.1 s a change, steps 0 to 19 run, making 20 changes; SpinSpeed must be above zero or the loop
// does not end.
Task<> SlotMachine::Spin() {
    _isSpinning = true;
    for (Image* slot : _parts.SlotImages)
        slot->Tint = Color::White();
    // Counted in whole steps, so that sums of 0.1 s do not gain or lose a change.
    for (int step = 0; static_cast<float>(step) * SpinSpeed < SpinDuration - 1e-4f; ++step) {
        for (Image* slot : _parts.SlotImages)
            slot->Picture = GetRandomSymbol();
        _parts.Text.SetText(GetRandomText());
        ++_changes;
        // StartSpin may replace the results during this wait, so none of them is read before the
        // loop is over.
        co_await GetScheduler().Delay(SpinSpeed);
    }
    const std::size_t reels = _parts.SlotImages.size();
    if (reels > 0)
        _parts.SlotImages[0]->Picture = SymbolNamed(0);
    // Only a text from the machine's own list is shown; another one, or a missing one, leaves the
    // line empty.
    const bool hasText = _results.size() > 1 && std::ranges::count(_parts.Strings, _results[1]) > 0;
    _parts.Text.SetText(hasText ? _results[1] : std::string());
    // Result 1 is the text, so the later reels are shifted by one: reel 1 takes result 2 and reel
    // 2 takes result 3. Reels beyond the third keep their last random picture.
    for (std::size_t reel = 1; reel < reels && reel < 3; ++reel)
        _parts.SlotImages[reel]->Picture = SymbolNamed(reel + 1);
    _isSpinning = false;
}

TestSlotMachine::TestSlotMachine(Node& node, SlotMachine& slots, Button& spin) : BaseUIController(node) {
    Keep(spin.Clicked.Subscribe([&slots] {
        // Yields an empty name when the machine has no symbols.
        const auto name = [&slots] {
            const auto symbol = slots.GetRandomSymbol();
            return symbol ? symbol->Name : std::string();
        };
        // Braces evaluate from left to right, in the order StartSpin expects: picture, text,
        // picture, picture.
        slots.StartSpin({name(), slots.GetRandomText(), name(), name()});
    }));
}

} // namespace Ember
