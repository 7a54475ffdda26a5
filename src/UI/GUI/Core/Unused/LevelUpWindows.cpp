/*
 * Announces a new level, offers cards to pick from and records the picks; two smaller panels close
 * on a card click. Show resets the layout through Prepare, finds the battle scene, asks the
 * generator for cards, raises the level in `_progress` and builds one main sequence that flips the
 * level digit and then grows the cards. SafeResetMainSequence replaces that sequence on purpose,
 * while a kill from elsewhere rebuilds it and jumps to the place it had reached. The level and bar
 * fill live in `_progress`, outside the window, so the order of writes to it matters.
 */
#include "UI/GUI/Core/Unused/LevelUpWindows.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"
#include "Game/Unused/RunMode/ExpController.h"
#include "UI/GUI/Core/Unused/CardView.h"

#include <fmt/format.h>

namespace Ember {
namespace {

const std::vector<AudioClipType> CardSounds{AudioClipType::Sound_Card_01, AudioClipType::Sound_Card_02,
                                            AudioClipType::Sound_Card_03, AudioClipType::Sound_Card_04};
// Cards from the fifth on cost elixir.
constexpr std::size_t FreeCards = 4;
// The announcement is a flourish: it plays a hundred times faster than its steps are written.
constexpr float LevelUpTimeScale = 100.0f;

std::function<float(float)> OutBack(float overshoot) {
    return [overshoot](float t) {
        const float u = t - 1.0f;
        return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
    };
}

std::function<float(float)> InBack(float overshoot) {
    return [overshoot](float t) { return (overshoot + 1.0f) * t * t * t - overshoot * t * t; };
}

// Joins one field of the items with commas: ids a and b give "a,b", and an empty list gives an
// empty string.
template <class T, class Field>
std::string Joined(const std::vector<T>& items, Field field) {
    std::string text;
    for (const T& item : items)
        text += (text.empty() ? "" : ",") + fmt::format("{}", item.*field);
    return text;
}

void LogError(const std::string& text) {
    // The text goes in as an argument, so braces in an exception message are not read as format
    // fields.
    Log::Error("{}", text);
}

} // namespace

LevelUpWindow::LevelUpWindow(Node& node, Parts parts, Services services, Progress& progress, Tuning tuning)
    : TypedUIController(node),
      _parts(std::move(parts)),
      _use(std::move(services)),
      _progress(progress),
      _tuning(tuning) {}

void LevelUpWindow::OnCreated() {
    TypedUIController::OnCreated();
    // The authored layout is recorded here, before any tween moves it; Prepare and the sequences
    // return to these values.
    _rootInitialPosition = Vec3(_parts.Root.AnchoredPosition, 0.0f);
    _rootInitialScale = _parts.Root.GetNode().LocalScale();
    _backgroundInitialAlpha = _parts.Background.Tint.A;
    _bigNewDigitInitialPosition = _parts.BigNew.Root.AnchoredPosition;
    _bigNewDigitInitialSize = _parts.BigNew.Root.Size();
    _smallNewDigitSize = _parts.SmallNew1.Root.Size();
    _sequenceHost = GetNode().AddChild("SequenceHost");
    Keep(_parts.Close.Clicked.Subscribe([this] { _use.Views.Hide(Window::LevelUpWindow); }));
    Keep(_parts.Refresh.Clicked.Subscribe([this] { UpdateSkillsClick(); }));
}

// Puts the window back to its state before the announcement. It must run before Show raises
// CurrentLevel, because the new digit is written as CurrentLevel + 1: at level 3 the digits read 3
// and 4.
void LevelUpWindow::Prepare() {
    for (Node* off :
         {&_parts.ProgressBarContainer, &_parts.SkillsTitle, &_parts.SmallNew2.Root.GetNode(),
          &_parts.BigOld.Root.GetNode(), &_parts.BigNew.Root.GetNode(), &_parts.Sun, &_parts.Close.GetNode()})
        off->SetActive(false);
    _parts.SmallOld.Root.GetNode().SetActive(true);
    for (Node* graphic : _parts.Graphics)
        graphic->SetActive(false);
    _parts.Explosion.Tint = Color::White();
    _parts.SmallNew1Group.Alpha = _parts.ProgressBarContainerGroup.Alpha = _parts.ProgressBarGroup.Alpha = 1.0f;
    _parts.BigNew.Root.AnchoredPosition = _bigNewDigitInitialPosition;
    _parts.BigNew.Root.SetSize(0, _bigNewDigitInitialSize.x);
    _parts.BigNew.Root.SetSize(1, _bigNewDigitInitialSize.y);
    for (CardView* card : _parts.CardViews) {
        card->GetNode().SetActive(false);
        // Show switches the card nodes on well before their turn; the zero scale keeps them unseen
        // until ShowSkills grows them.
        card->GetNode().SetLocalScale(0.0f);
    }
    const std::string oldLevel = std::to_string(_progress.CurrentLevel);
    const std::string newLevel = std::to_string(_progress.CurrentLevel + 1);
    _parts.SmallOld.Text.SetText(oldLevel);
    _parts.BigOld.Text.SetText(oldLevel);
    for (const Digit* digit : {&_parts.SmallNew1, &_parts.SmallNew2, &_parts.BigNew})
        digit->Text.SetText(newLevel);
    _parts.Refresh.GetNode().SetActive(false);
    _parts.ElixirSkillCounterPanel.SetActive(false);
}

Task<> LevelUpWindow::Show() {
    Prepare();
    co_await TypedUIController::Show();
    _sceneBehaviour = _use.SceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
    // TargetFill and the sequence read the level data through this pointer without checking it
    // again.
    if (!_sceneBehaviour)
        throw std::runtime_error("LevelUpWindow opens only in a battle");
    _expController = _use.Exp ? _use.Exp() : nullptr;
    // Without a generator the window opens with no cards and no announcement, and the level stays
    // as it was.
    if (!Argument.CardGenerator)
        co_return;
    _use.Sound.PlayJingle(AudioClipType::Jingle_LevelUp_1);
    _cardGenerator = Argument.CardGenerator;
    _cards = _cardGenerator();
    _statsCards = GetCardsForStata();
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        // More cards than views makes `at` throw here, before the level is raised.
        CardView& card = *_parts.CardViews.at(i);
        card.EnableElixirIcon(i >= FreeCards);
        card.GetNode().SetActive(true);
    }
    // Raised after Prepare has written the digits and before the sequence is built, which compares
    // this level with the one in the level state.
    ++_progress.CurrentLevel;
    OnNewLevel();
}

Task<> LevelUpWindow::Hide() {
    // The punch on the hero is a tween of its own, outside the main sequence. Stopping it halfway
    // could leave an odd scale, hence the reset to 1.
    Tweens::Of(_parts.Hero).Kill(_parts.Hero);
    _parts.Hero.SetLocalScale(1.0f);
    co_await TypedUIController::Hide();
}

// The share of the current level's experience that is already earned: 30 of 120 gives 0.25.
// Without a controller or a level entry the bar counts as full.
float LevelUpWindow::TargetFill() const {
    if (!_expController)
        return 1.0f;
    const CoreProgressionLevelModel* level = _expController->CurrentLevelProgression();
    return level ? static_cast<float>(_sceneBehaviour->GetLevelData().LevelState.Exp) / static_cast<float>(level->Exp)
                 : 1.0f;
}

void LevelUpWindow::OnNewLevel() {
    // Errors are logged here and go no further, since this also runs from the kill handler of a
    // sequence.
    try {
        BuildLevelUpSequence();
    } catch (const std::exception& failure) {
        LogError(fmt::format("[LevelUpWindow] Exception in OnNewLevel: {}", failure.what()));
    }
}

void LevelUpWindow::BuildLevelUpSequence() {
    if (!_expController)
        LogError("[LevelUpWindow] _expController is null in OnNewLevel");
    _parts.BigOld.Root.GetNode().SetActive(true);
    _parts.ProgressBar.SetValue(_progress.CurrentExpPbValue);
    // Worked out once and captured by value below, so experience gained during the announcement
    // does not change where this bar stops.
    const float targetFill = TargetFill();
    // This must come before the handle is copied, or the steps below would be added to the former
    // sequence.
    SafeResetMainSequence();
    const Sequence sequence = _mainSequence;
    const Tuning& tune = _tuning;

    sequence.Join(TweenFade(_parts.Background, _backgroundInitialAlpha, tune.BackgroundFadeIn));
    sequence.Join(TweenAnchoredPosition(_parts.Root, Vec2(_rootInitialPosition), tune.RootSlideUp)
                      .SetEase(OutBack(tune.RootSlideUpOvershoot)));
    sequence.Append(TweenScale(_parts.ProgressBarContainer, 1.0f, tune.ProgressBarScale).SetEase(Ease::OutBack));
    // A negative interval moves the end of the sequence back, so the next step overlaps the last
    // 0.1 of the scaling.
    sequence.AppendInterval(-0.1f);
    sequence.AppendCallback([this] {
        _parts.Hero.SetActive(true);
        TweenPunchScale(_parts.Hero, Vec3(0.12f), 0.6f, 4);
        for (Node* graphic : _parts.Graphics)
            graphic->SetActive(true);
    });
    _parts.Title.SetActive(true);

    Node& bigOld = _parts.BigOld.Root.GetNode();
    Node& bigNew = _parts.BigNew.Root.GetNode();
    // The old digit turns until it is edge-on, the nodes swap there, and the new digit turns in
    // from the other side, each half taking half of DigitFlip.
    sequence.Append(TweenLocalRotate(bigOld, {0.0f, 90.0f, 0.0f}, tune.DigitFlip / 2).OnComplete([&bigOld, &bigNew] {
        bigNew.SetActive(true);
        bigOld.SetActive(false);
    }));
    // The callback starts this fade on its own, so the sequence neither waits for it nor passes
    // its time scale on to it.
    sequence.AppendCallback([this] { TweenFade(_parts.SmallNew1Group, 0.0f, _tuning.SmallDigit1Fade); });
    sequence.Append(TweenLocalRotate(bigNew, {}, tune.DigitFlip / 2).From(Vec3(0.0f, -90.0f, 0.0f)));
    sequence.Append(TweenAnchoredPosition(_parts.BigNew.Root, _parts.SmallNew2.Root.AnchoredPosition, tune.DigitFly)
                        .SetEase(InBack(tune.DigitFlyOvershoot))
                        .OnComplete([this] {
                            _parts.SmallNew2.Root.GetNode().SetActive(true);
                            _parts.BigNew.Root.GetNode().SetActive(false);
                        }));
    // The tween drives SizeDelta, not the size itself, so the wanted change in size is added to
    // the present delta. With a delta of 100, a size of 200 and a target of 80, the result is -20.
    // The delay of 0.22 and the length of DigitFly - 0.2 make the shrinking end 0.02 after the
    // flight, and DigitFly has to be above 0.2.
    sequence.Join(TweenSizeDelta(_parts.BigNew.Root,
                                 _parts.BigNew.Root.SizeDelta + _smallNewDigitSize - _parts.BigNew.Root.Size(),
                                 tune.DigitFly - 0.2f)
                      .SetEase(Ease::InOutQuad)
                      .SetDelay(0.22f));
    sequence.AppendInterval(0.27f);
    sequence.AppendCallback([this] { ShowSkills(); });
    sequence.AppendCallback([this] {
        _parts.ProgressBar.SetValue(0.0f);
        _parts.ProgressBarGroup.Alpha = 1.0f;
    });
    // The level state is at another level than the one announced, for example 5 against 4, so the
    // bar stays empty and zero is stored as the next starting fill. When both agree, the bar
    // refills to targetFill, which is stored once the tween completes.
    if (_progress.CurrentLevel != _sceneBehaviour->GetLevelData().LevelState.CurrentLevel)
        sequence.AppendCallback([this] { _progress.CurrentExpPbValue = 0.0f; });
    else
        sequence.Append(
            TweenSlider(_parts.ProgressBar, targetFill, tune.ProgressBarRefill).OnComplete([this, targetFill] {
                _progress.CurrentExpPbValue = targetFill;
            }));
    sequence.Append(TweenColor(_parts.Explosion, Color::White().WithAlpha(0.0f), tune.ExplosionFade));
    // The scale is also kept in a field because OnMainSequenceKilled needs it to turn elapsed time
    // into a place in the sequence.
    sequence.SetTimeScale(_sequenceTimeScale = LevelUpTimeScale);
}

// Grows the title and the cards from zero. These tweens are not part of the main sequence, so they
// run at their written speed and not at LevelUpTimeScale.
void LevelUpWindow::ShowSkills() {
    _parts.SkillsTitle.SetActive(true);
    _parts.SkillsTitle.SetLocalScale(0.0f);
    TweenScale(_parts.SkillsTitle, 1.0f, _tuning.SkillsTitleScale).SetEase(OutBack(_tuning.CardOvershoot));
    _use.Sound.PlayRandom(CardSounds, {.MaxSameClip = 1});
    for (std::size_t i = 0; i < _cards.size() && i < _parts.CardViews.size(); ++i) {
        CardView& card = *_parts.CardViews[i];
        card.GetNode().SetActive(true);
        // A card takes presses once it has grown to full size, so a tap during the animation picks
        // nothing.
        card.SetInteractable(false);
        TweenScale(card.GetNode(), 1.0f, _tuning.SkillsTitleScale)
            .From(Vec3(0.0f))
            .SetEase(OutBack(_tuning.CardOvershoot))
            .OnComplete([&card] { card.SetInteractable(true); });
    }
}

// Replaces the main sequence with an empty one at normal speed. The flag is raised around the kill
// so that OnMainSequenceKilled can tell this kill from a foreign one and does not rebuild.
void LevelUpWindow::SafeResetMainSequence() {
    try {
        _allowKillSequence = true;
        _mainSequence.Kill();
        _allowKillSequence = false;
        if (!_sequenceHost)
            LogError("[LevelUpWindow] _sequenceHost is null in SafeResetMainSequence");
        _mainSequence = Tweens::Of(*this).NewSequence(_sequenceHost ? *_sequenceHost : GetNode());
        _mainSequence.OnKill([this] { OnMainSequenceKilled(); });
        // Noted so that a kill after the natural end does not replay the announcement.
        _mainSequence.OnComplete([this] { _sequenceDone = true; });
        _sequenceDone = false;
        _sequenceStart = GetScheduler().Now();
        _sequenceTimeScale = 1.0f;
    } catch (const std::exception& failure) {
        LogError(fmt::format("[LevelUpWindow] Exception in SafeResetMainSequence: {}", failure.what()));
    }
}

// Something else killed the announcement halfway: it starts again where it was.
void LevelUpWindow::OnMainSequenceKilled() {
    if (_allowKillSequence || _sequenceDone)
        return;
    // A killed sequence reads as gone, so its place is counted from its start.
    const auto position = static_cast<float>(GetScheduler().Now() - _sequenceStart) * _sequenceTimeScale;
    Log::Warning("LevelUpWindow: not allowed sequence kill attempt! Restarting...");
    // The position is taken before this call because rebuilding sets a new `_sequenceStart`. At a
    // scale of 100, a kill 0.02 s after the start resumes at 2.
    OnNewLevel();
    _mainSequence.Goto(position, true);
}

// Shows gained experience without a level change: it offers the close button, slides the window in
// and fills the bar from the stored value to the present share. It takes the place of the main
// sequence and runs at normal speed.
void LevelUpWindow::OnExpChanged() {
    _parts.Close.GetNode().SetActive(true);
    _parts.ProgressBar.SetValue(_progress.CurrentExpPbValue);
    const float targetFill = TargetFill();
    SafeResetMainSequence();
    const Sequence sequence = _mainSequence;
    sequence.Join(TweenFade(_parts.Background, _backgroundInitialAlpha, _tuning.BackgroundFadeIn));
    sequence.Join(
        TweenAnchoredPosition(_parts.Root, Vec2(_rootInitialPosition), _tuning.RootSlideUp).SetEase(Ease::OutQuad));
    // Prepare switched the container off, so it is switched on at zero scale just before it grows.
    sequence.AppendCallback([this] {
        _parts.ProgressBarContainer.SetActive(true);
        _parts.ProgressBarContainer.SetLocalScale(0.0f);
    });
    sequence.Append(TweenScale(_parts.ProgressBarContainer, 1.0f, _tuning.ProgressBarScale).SetEase(Ease::OutBack));
    sequence.AppendInterval(-0.2f);
    sequence.Append(TweenSlider(_parts.ProgressBar, targetFill, _tuning.ProgressBarFill).OnComplete([this, targetFill] {
        _progress.CurrentExpPbValue = targetFill;
    }));
}

// Takes a card while picks remain. With two picks, the first click shrinks that card away and the
// second closes the window.
void LevelUpWindow::OnCardViewClick(CardView& card) {
    if (TakeSkillsMaxCount <= 0)
        return;
    --TakeSkillsMaxCount;
    card.SetInteractable(false);
    _use.Sound.Play(AudioClipType::Sound_Card_Reward_02, {.MaxSameClip = 3});
    // A view that the template has not given a card of its own stands for the offered card in its place.
    const auto place = static_cast<std::size_t>(std::ranges::find(_parts.CardViews, &card) - _parts.CardViews.begin());
    // A card with neither a model nor an offered card in its place adds nothing to the list,
    // though the pick is still spent.
    if (card.Model())
        _takenCards.push_back(*card.Model());
    else if (place < _cards.size())
        _takenCards.push_back(_cards[place]);
    if (TakeSkillsMaxCount > 0)
        card.HideWithAnimation();
    else
        _use.Views.Hide(Window::LevelUpWindow);
}

void LevelUpWindow::UpdateSkillsClick() {
    if (!_cardGenerator)
        return;
    _cards = _cardGenerator();
    for (std::size_t i = 0; i < _cards.size() && i < _parts.CardViews.size(); ++i)
        _parts.CardViews[i]->SetInteractable(true);
    // The string is built from `_cards`, so it has to follow the new draw.
    _statsCards = GetCardsForStata();
    _parts.Refresh.GetNode().SetActive(false);
}

std::string LevelUpWindow::GetCardsForStata() const {
    return Joined(_cards, &CardModel::Id);
}

std::string LevelUpWindow::GetTakenCardsForStata() const {
    return Joined(_takenCards, &CardModel::Id);
}

std::string LevelUpWindow::GetTakenCardsPowerForStata() const {
    return Joined(_takenCards, &CardModel::Power);
}

StartSkillWindow::StartSkillWindow(Node& node, std::vector<CardView*> cardViews, ISceneFlowManager& sceneFlow,
                                   IViewManager& views, ISoundManager& sound)
    : BaseUIController(node), _cardViews(std::move(cardViews)), _sceneFlow(sceneFlow), _views(views), _sound(sound) {}

Task<> StartSkillWindow::Show() {
    _sceneBehaviour = _sceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
    co_await BaseUIController::Show();
}

void StartSkillWindow::OnCardViewClick(CardView&) {
    // The first click wins: the flag is set in the same step that reads it, so later clicks return
    // before the sound and the hiding.
    if (std::exchange(_clicked, true))
        return;
    for (CardView* card : _cardViews)
        card->SetInteractable(false);
    _sound.Play(AudioClipType::Sound_Card_Reward_02, {.MaxSameClip = 3});
    _views.Hide(Window::StartSkillsWindow);
}

std::string StartSkillWindow::GetCardsForStata(const std::vector<CardModel>& cards) {
    return Joined(cards, &CardModel::Id);
}

CoreLevelUpPanel::CoreLevelUpPanel(Node& node, std::vector<CardView*> cardViews, Node& rootObject, IViewManager& views)
    : TypedUIController(node), _cardViews(std::move(cardViews)), _rootObject(rootObject), _views(views) {}

void CoreLevelUpPanel::HandleArguments(const std::vector<CardModel>& cards) {
    Argument = _cards = cards;
}

Task<> CoreLevelUpPanel::Show() {
    // The content stays hidden during the wait of 0.3 s and is switched on again before the base
    // class shows the panel.
    _rootObject.SetActive(false);
    co_await GetScheduler().Delay(0.3);
    _rootObject.SetActive(true);
    co_await TypedUIController::Show();
}

void CoreLevelUpPanel::OnCardViewClick(CardView&) {
    _views.Hide(UiPanel::CoreLevelUpPanel);
}

} // namespace Ember
