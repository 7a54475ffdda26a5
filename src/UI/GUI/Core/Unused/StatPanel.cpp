/*
 * Shows the run's level and experience, and pops up changes of the player's stats. The panel keeps
 * three sets of numbers: the latest reported, the last handed to the bar, and the level now
 * written on the label. ExpChanged records a report and either animates at once or starts
 * particles, whose first arrival triggers the animation. The popup is a coroutine that fills its
 * rows, unfolds, waits, then folds and fades, and it resets its look at the start of each run.
 */
#include "UI/GUI/Core/Unused/StatPanel.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Locale/LocaleControllerBase.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/Unused/UI/KitWidgets.h"
#include "Engine/Base/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiParticles.h"
#include "Engine/Ui/UiTweens.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"
#include "Game/Unused/RunMode/ExpController.h"

#include <fmt/format.h>

namespace Ember {
namespace {

// Subtracted from the body's y to get its position in battle.
constexpr float BattleDrop = 1567.0f;
constexpr float FillDuration = 0.15f;
constexpr float PulseDuration = 0.3f;

} // namespace

StatPanel::StatPanel(Node& node, const Parts& parts, ISceneFlowManager& sceneFlow, const LocaleControllerBase& locale,
                     const ExpSource& exp)
    : BaseUIController(node), _parts(parts), _lvlLocale(locale.GetTranslation("LVL_text")) {
    if (auto* scene = sceneFlow.GetSceneController<BaseCoreSceneBehaviour>())
        _state = &scene->GetLevelData().LevelState;
    // Both the source and what it returns may be null. The panel logs that and carries on, so
    // later uses of the controller and the state check for null.
    _expController = exp ? exp() : nullptr;
    if (!_expController || !_state)
        Log::Error("[StatPanel] The battle has no experience to show");
    _oldExp = _expController ? _expController->Exp() : 0;
    _oldLevel = _state ? _state->CurrentLevel : 0;
    // Both positions are fixed once, from the layout. SetBattleState and SetFieldState assign them
    // outright, so repeated calls do not add up.
    _fieldPosition = _parts.Body.AnchoredPosition;
    _battlePosition = _fieldPosition - Vec2(0.0f, BattleDrop);
}

void StatPanel::OnCreated() {
    BaseUIController::OnCreated();
    // The first of a burst to reach the bar brings the change that sent it; the rest only arrive.
    if (_parts.ExpParticles)
        Keep(_parts.ExpParticles->Attracted.Subscribe([this] {
            if (_awaitsParticles)
                ExpChangedInner();
        }));
    GetNode().SetAsFirstSibling();
    // The first values are set directly, without a tween.
    _parts.ExpSlider.SetValue(_state ? Fill(_state->Exp) : 1.0f);
    _currentLevel = _state ? _state->CurrentLevel : 0;
    WriteLevel();
}

float StatPanel::Fill(std::int64_t exp) const {
    // 30 experience in a level that needs 120 gives 0.25. With no progression for the current
    // level the bar is full. The casts avoid an integer division, which would give 0 until the
    // level is complete.
    const CoreProgressionLevelModel* level = _expController ? _expController->CurrentLevelProgression() : nullptr;
    return level ? static_cast<float>(exp) / static_cast<float>(level->Exp) : 1.0f;
}

void StatPanel::WriteLevel() const {
    _parts.LevelText.SetText(fmt::format("{} {}", _lvlLocale, _currentLevel));
}

void StatPanel::ExpChanged(int level, std::int64_t exp, bool showParticles) {
    // Recorded before anything else because the particle handler takes no values and reads these
    // fields. If another report comes in before the particles arrive, the newest one is shown.
    _level = level;
    _xp = exp;
    if (exp == _oldExp && level == _oldLevel) {
        WriteLevel();
        return;
    }
    if (showParticles && _parts.ExpParticles) {
        _awaitsParticles = true;
        _parts.ExpParticles->Play();
        return;
    }
    ExpChangedInner();
}

void StatPanel::ExpChangedInner() {
    _awaitsParticles = false; // whatever was on its way is shown now
    // Moved on only here, so a change still waiting for its particles does not count as shown in
    // ExpChanged's comparison.
    _oldExp = _xp;
    _oldLevel = _level;
    if (!_expController || !_expController->CurrentLevelProgression()) {
        _parts.ExpSlider.SetValue(1.0f);
        _currentLevel = _level;
        WriteLevel();
        return;
    }
    const float end = Fill(_xp);
    Slider& bar = _parts.ExpSlider;
    // A level-up fills the bar by 0.15 s and swells it to 1.2 by 0.45 s. Then the bar empties, the
    // label changes, and the bar shrinks back by 0.75 s while filling to its new value by 0.6 s.
    // Gaining several levels at once still plays a single pulse.
    if (_currentLevel < _level) {
        Node& barNode = bar.GetNode();
        const Sequence pulse = Tweens::Of(*this).NewSequence(GetNode());
        pulse.Insert(0.0f, TweenSlider(bar, 1.0f, FillDuration));
        pulse.Insert(FillDuration, TweenScale(barNode, 1.2f, PulseDuration).SetEase(Ease::OutCirc));
        pulse.Insert(FillDuration + PulseDuration, TweenScale(barNode, 1.0f, PulseDuration).SetEase(Ease::InCirc));
        // Placed at the moment the last fill begins, so that fill rises from 0 and not from a full
        // bar. It reads _level when it runs, not when the sequence is built.
        pulse.InsertCallback(FillDuration + PulseDuration, [this, &bar] {
            bar.SetValue(0.0f);
            _currentLevel = _level;
            WriteLevel();
        });
        pulse.Insert(FillDuration + PulseDuration, TweenSlider(bar, end, FillDuration));
    } else if (_currentLevel == _level) {
        TweenSlider(bar, end, PulseDuration);
    }
}

void StatPanel::SetBattleState() {
    _parts.Body.AnchoredPosition = _battlePosition;
}

void StatPanel::SetFieldState() {
    _parts.Body.AnchoredPosition = _fieldPosition;
}

StatsPopupView::StatsPopupView(Node& node, const Parts& parts, ISoundManager& sound, const LocaleControllerBase& locale)
    : Component(node), _parts(parts), _sound(sound), _locale(locale) {
    if (_parts.Bubble)
        _startPos = _parts.Bubble->AnchoredPosition;
}

Task<> StatsPopupView::ShowAndHideAsync(std::map<std::string, float> stats, float delay) {
    // The map is taken by value and moved along, so the coroutine owns its data after the caller
    // has gone on.
    return Tasks().Share(Run(std::move(stats), delay));
}

Task<> StatsPopupView::Run(std::map<std::string, float> stats, float delay) {
    struct Row {
        const char* Key;
        StatView* View;
        const char* Term;
        bool Labelled; // the label and the value; else the template's own text
    };
    // Hp and MaxHp share one view. MaxHp comes later, so when both have changed its labelled text
    // is the one written.
    const Row rows[] = {{"Damage", _parts.Attack, "ATK_text", true}, {"Hp", _parts.Hp, "HP_text", false},
                        {"MaxHp", _parts.Hp, "MaxHP_text", true},    {"Protection", _parts.Defence, "DEF_text", true},
                        {"Exp", _parts.Exp, "Exp_text", false},      {"Gold", _parts.Coins, "Gold_text", false}};

    Node& root = _parts.Root;
    CanvasGroup& group = root.Get<CanvasGroup>();
    // Undoes what the last run left behind: alpha faded to 0 and a bubble that may have been
    // shifted. The height starts at 0, ready to unfold.
    group.Alpha = 1.0f;
    root.SetLocalScale({1.0f, 0.0f, 1.0f});
    if (_parts.Bubble)
        _parts.Bubble->AnchoredPosition = _startPos;
    // A pass of its own because of the shared view: hiding rows in the loop below would let an
    // absent MaxHp switch off a view that Hp had just switched on.
    for (const Row& row : rows) {
        if (row.View)
            row.View->GetNode().SetActive(false);
    }
    bool isPositive = false;
    for (const Row& row : rows) {
        const auto value = stats.find(row.Key);
        // A row stays hidden without a view, without an entry, or with a change too close to 0 to
        // count.
        if (!row.View || value == stats.end() || std::abs(value->second) < 1e-5f)
            continue;
        row.View->GetNode().SetActive(true);
        const bool isUp = value->second > 0;
        if (row.Labelled)
            row.View->Init(fmt::format("{}{}{}", _locale.GetTranslation(row.Term), isUp ? " +" : " ",
                                       DigitExtensions::DecimalText(value->second)),
                           isUp);
        // One gain is enough for the major jingle: Damage 5 with Gold -3 plays it. Losses alone,
        // or no rows at all, play the minor one.
        isPositive = isPositive || isUp;
    }
    root.SetActive(true);
    KeepBubbleOnScreen();
    _sound.PlayJingle(isPositive ? AudioClipType::Jingle_Major_1 : AudioClipType::Jingle_Minor_1);

    const auto scaleY = [&root](float y, float seconds) {
        return Tweens::Of(root).To(
            root, [&root] { return root.LocalScale().y; },
            [&root](float value) { root.SetLocalScale({1.0f, value, 1.0f}); }, y, seconds);
    };
    co_await scaleY(1.0f, ScaleDuration).SetEase(Ease::OutCirc).WaitForCompletion();
    // A delay of 0 or less means the default one.
    co_await GetScheduler().Delay(delay > 0 ? delay : IdleDelay);
    // Not awaited: it runs beside the fold below, which lasts equally long, and waiting for the
    // fold covers both.
    TweenFade(group, 0.0f, ScaleDuration);
    co_await scaleY(0.0f, ScaleDuration).SetEase(Ease::InCirc).WaitForCompletion();
    root.SetActive(false);
}

void StatsPopupView::KeepBubbleOnScreen() const {
    if (!_parts.Bubble)
        return;
    const Canvas* canvas = GetNode().FindInParents<Canvas>();
    const float width = canvas ? RectOf(canvas->GetNode()).ScreenRect().Size().x : 0.0f;
    const Rect bubble = _parts.Bubble->ScreenRect();
    const float margin = ScreenPadding;
    float shift = 0.0f;
    // The left edge is tested first and so wins for a bubble too wide for the screen. With a width
    // of 1000, a margin of 20 and a right edge at 1010, the shift is 980 - 1010 = -30.
    if (bubble.Min.x < margin)
        shift = margin - bubble.Min.x;
    else if (bubble.Max.x > width - margin)
        shift = width - margin - bubble.Max.x;
    // The popup is folded flat at this moment, so the shift goes back by the width's scale alone.
    const float pixelsPerUnit = _parts.Bubble->Size().x > 0 ? bubble.Size().x / _parts.Bubble->Size().x : 1.0f;
    // The shift is in screen pixels and the position in local units: -30 pixels at 2 pixels per
    // unit move it by -15. Shifts of a hundredth of a pixel or less are ignored.
    if (std::abs(shift) > 0.01f)
        _parts.Bubble->AnchoredPosition.x += shift / pixelsPerUnit;
}

} // namespace Ember
