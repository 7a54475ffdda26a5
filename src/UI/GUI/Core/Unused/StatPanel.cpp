#include "UI/GUI/Core/Unused/StatPanel.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Locale/LocaleControllerBase.h"
#include "Engine/Base/Log.h"
#include "Engine/Tween/Tweens.h"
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

constexpr float BattleDrop = 1567.0f;
constexpr float FillDuration = 0.15f;
constexpr float PulseDuration = 0.3f;

} // namespace

StatPanel::StatPanel(Node& node, const Parts& parts, ISceneFlowManager& sceneFlow, const LocaleControllerBase& locale,
                     const ExpSource& exp)
    : BaseUIController(node), _parts(parts), _lvlLocale(locale.GetTranslation("LVL_text")) {
    if (auto* scene = sceneFlow.GetSceneController<BaseCoreSceneBehaviour>())
        _state = &scene->GetLevelData().LevelState;
    _expController = exp ? exp() : nullptr;
    if (!_expController || !_state)
        Log::Error("[StatPanel] The battle has no experience to show");
    _oldExp = _expController ? _expController->Exp() : 0;
    _oldLevel = _state ? _state->CurrentLevel : 0;
    _fieldPosition = _parts.Body.AnchoredPosition;
    _battlePosition = _fieldPosition - Vec2(0.0f, BattleDrop);
}

void StatPanel::OnCreated() {
    BaseUIController::OnCreated();
    GetNode().SetAsFirstSibling();
    _parts.ExpSlider.SetValue(_state ? Fill(_state->Exp) : 1.0f);
    _currentLevel = _state ? _state->CurrentLevel : 0;
    WriteLevel();
}

float StatPanel::Fill(std::int64_t exp) const {
    const CoreProgressionLevelModel* level = _expController ? _expController->CurrentLevelProgression() : nullptr;
    return level ? static_cast<float>(exp) / static_cast<float>(level->Exp) : 1.0f;
}

void StatPanel::WriteLevel() const {
    _parts.LevelText.SetText(fmt::format("{} {}", _lvlLocale, _currentLevel));
}

void StatPanel::ExpChanged(int level, std::int64_t exp, bool showParticles) {
    _level = level;
    _xp = exp;
    if (exp == _oldExp && level == _oldLevel) {
        WriteLevel();
        return;
    }
    if (showParticles && _parts.ExpParticles) {
        _parts.ExpParticles->Play();
        return;
    }
    ExpChangedInner();
}

void StatPanel::ExpChangedInner() {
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
    if (_currentLevel < _level) {
        Node& barNode = bar.GetNode();
        const Sequence pulse = Tweens::Of(*this).NewSequence(GetNode());
        pulse.Insert(0.0f, TweenSlider(bar, 1.0f, FillDuration));
        pulse.Insert(FillDuration, TweenScale(barNode, 1.2f, PulseDuration).SetEase(Ease::OutCirc));
        pulse.Insert(FillDuration + PulseDuration, TweenScale(barNode, 1.0f, PulseDuration).SetEase(Ease::InCirc));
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

} // namespace Ember
