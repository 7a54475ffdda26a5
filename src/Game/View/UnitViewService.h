#pragma once

#include "Core/Model/UnitKinds.h"
#include "Game/Gameplay/Services/BaseService.h"
#include "Game/View/UnitView.h"

#include <unordered_map>

namespace Ember {

class DeploymentGroupViewService;
class TimerService;
struct IUnit;
struct SystemModel;

/// A unit's or a hero's definition. An id that is not in the table of its kind is an error.
const IUnit& DefinitionOf(const SystemModel& model, UnitType type, const std::string& id);

/// The view templates of a battle. A hero's is looked up among the heroes' only.
struct UnitTemplates {
    /// The templates of one kind, for each side.
    struct Sides {
        UnitDictionary Player;
        UnitDictionary Enemy;
    };

    Sides Units;
    Sides Heroes;
};

/// Makes a view for every new unit, under its group's view, and clears them all away for the next deployment.
class UnitViewService : public BaseService {
public:
    UnitViewService(LevelData& level, const DeploymentGroupViewService& groupViews, const SystemModel& model)
        : _level(level), _groupViews(groupViews), _model(model) {}

    void Init(UnitTemplates templates);
    /// The views go with the scene.
    void Dispose() override;

    /// A unit without a view is an error.
    UnitView& GetView(const Unit& unit) const;

private:
    void CreateView(Unit& unit);
    void DestroyViews();

    LevelData& _level;
    const DeploymentGroupViewService& _groupViews;
    const SystemModel& _model;
    UnitTemplates _templates;
    std::unordered_map<const Unit*, Handle<UnitView>> _views; // a view keeps its unit, and so its key, alive
};

/// Animates the views of units. A disposed unit is passed over.
class AnimationService {
public:
    explicit AnimationService(const UnitViewService& views) : _views(views) {}

    void SetAnimation(const Unit& unit, UnitAnimationType type) const;
    void SetRandomTime(const Unit& unit) const;
    void DieAnimation(const Unit& unit) const;

private:
    const UnitViewService& _views;
};

/// Lets a killed unit fall and, after a second of battle time, sink.
class DieService : public BaseService {
public:
    DieService(LevelData& level, const AnimationService& animations, TimerService& timers)
        : _level(level), _animations(animations), _timers(timers) {}

    void Init();
    void Dispose() override;

private:
    void UnitKilled(Unit& unit);

    LevelData& _level;
    const AnimationService& _animations;
    TimerService& _timers;
    std::vector<std::string> _timerIds;
};

} // namespace Ember
