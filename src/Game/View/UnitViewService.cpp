/*
 * Creates a view for each new unit under its group's view, finds it again by the unit's address,
 * and drives its animations. UnitViewService holds the lookup, AnimationService goes through it
 * for units not yet disposed, and DieService plays a death in two steps: the clip at once, the
 * sinking by timer. A group's view has to exist before its units are created.
 */
#include "Game/View/UnitViewService.h"

#include "Core/Model/SystemModel.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Game/Gameplay/Services/TimerService.h"
#include "Game/View/DeploymentGroupViewService.h"

namespace Ember {
namespace {

constexpr float SecondsBeforeSinking = 1.0f;

} // namespace

const IUnit& DefinitionOf(const SystemModel& model, UnitType type, const std::string& id) {
    if (type == UnitType::Hero)
        return model.HeroesConfigs.Configs.At(id);
    return model.UnitsConfigs.Configs.At(id);
}

void UnitViewService::Init(UnitTemplates templates) {
    _templates = std::move(templates);
    _subscriptions += _level.EventsManager.UnitCreated.Subscribe([this](Unit& unit) { CreateView(unit); });
    _subscriptions += _level.LevelState.CurrentBattleState.Subscribe([this](BattleState phase) {
        if (phase == BattleState::Deploy)
            DestroyViews();
    });
    // Nobody runs on the spot through a pause.
    _subscriptions += _level.TimeConfig.TimeMultiplierChanged.Subscribe([this](float multiplier) {
        for (const auto& [unit, view] : _views) {
            if (view)
                view->GetAnimator().SetTimeScale(multiplier);
        }
    });
}

void UnitViewService::Dispose() {
    BaseService::Dispose();
    _views.clear();
    _templates = {};
}

UnitView& UnitViewService::GetView(const Unit& unit) const {
    const auto found = _views.find(&unit);
    // An entry with an empty handle counts as missing, as its node may be gone before the map is
    // cleared.
    if (found == _views.end() || !found->second)
        ThrowMissingKey(unit.Id, "the unit views");
    return *found->second;
}

void UnitViewService::CreateView(Unit& unit) {
    const IUnit& config = DefinitionOf(_model, unit.Type, unit.Stats.UnitId);
    const UnitTemplates::Sides& sides = unit.Type == UnitType::Hero ? _templates.Heroes : _templates.Units;
    const NodeTemplate& viewTemplate =
        unit.Team == UnitTeam::Player ? sides.Player.At(config.PlayerPrefab) : sides.Enemy.At(config.EnemyPrefab);

    // operator[] adds an empty handle for a new unit. An entry whose view is gone is filled again;
    // a live view is an error.
    Handle<UnitView>& view = _views[&unit];
    if (view)
        throw std::logic_error("The unit " + unit.Id + " already has a view");
    view = viewTemplate.Instantiate(_groupViews.GetGroupView(unit.GroupId).GetNode()).Get<UnitView>();
    view->SetModel(unit);
}

void UnitViewService::DestroyViews() {
    // The map is emptied before the loop, so whatever reacts to a view's destruction finds no old
    // entries.
    for (const auto& [unit, view] : std::exchange(_views, {})) {
        if (view)
            view->GetNode().Destroy();
    }
}

void AnimationService::SetAnimation(const Unit& unit, UnitAnimationType type) const {
    // Tested first, because GetView throws for a unit whose view is gone.
    if (!unit.IsDisposed)
        _views.GetView(unit).GetAnimator().SetAnimation(EnumName(type));
}

void AnimationService::SetRandomTime(const Unit& unit) const {
    if (!unit.IsDisposed)
        _views.GetView(unit).GetAnimator().SetRandomTime();
}

void AnimationService::DieAnimation(const Unit& unit) const {
    if (!unit.IsDisposed)
        _views.GetView(unit).DieAnimation();
}

void DieService::Init() {
    _subscriptions += _level.EventsManager.UnitKilled.Subscribe([this](Unit& unit) { UnitKilled(unit); });
}

void DieService::Dispose() {
    BaseService::Dispose();
    // The pending callbacks point to this service, so they are killed with it.
    for (const std::string& id : std::exchange(_timerIds, {}))
        _timers.Kill(id, true);
}

void DieService::UnitKilled(Unit& unit) {
    _animations.SetAnimation(unit, UnitAnimationType::Die);
    // The callback shares ownership of the unit, which therefore lives until the timer runs; if it
    // has been disposed by then, DieAnimation does nothing. The id is kept for Dispose.
    _timers.RegisterDelayed(
        SecondsBeforeSinking, [this, fallen = unit.shared_from_this()] { _animations.DieAnimation(*fallen); },
        _timerIds.emplace_back(_timers.GetNextEntryId()));
}

} // namespace Ember
