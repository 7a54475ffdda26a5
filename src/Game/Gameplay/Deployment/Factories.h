#pragma once

#include "Game/Gameplay/Model/Unit.h"
#include "Game/Gameplay/StateMachine/UnitAttackMachine.h"

#include <string>

namespace Ember {

struct SystemModel;

/// Makes units and heroes, each with its attack machine and its own copy of its ability.
class UnitFactory {
public:
    UnitFactory(const CombatServices& services, const SystemModel& model) : _services(services), _model(model) {}

    /// One more of the group's kind. Nobody is told.
    UnitPtr Create(const DeploymentGroup& group, const IUnit& definition, std::string id, Vec3 position) const;

private:
    CombatServices _services;
    const SystemModel& _model;
};

/// Makes groups with their units and announces them: first the group, then each unit.
class UnitGroupFactory {
public:
    UnitGroupFactory(LevelData& level, const SystemModel& model, const UnitFactory& units, IBattleStage& stage)
        : _level(level), _model(model), _units(units), _stage(stage) {}

    GroupPtr CreateGroup(const UnitConfig& config, UnitTeam team, int level, int mergeLevel, Vec3 position);
    GroupPtr CreateHeroGroup(const HeroConfig& config, UnitTeam team, int level, Vec3 position);
    /// The next merge level of the first, where the second stands. The two themselves are left to the caller.
    GroupPtr MergeGroups(const DeploymentGroup& first, const DeploymentGroup& second);

    /// The stats of one of the group's units as of now. Only the player's side has the battle's upgrades.
    IUnitStats CalcStats(const DeploymentGroup& group) const;

    /// Where a formation puts its unit of that index. A line starts one step before the centre, however long it is.
    static Vec3 CellPositionToWorldPos(Vec3 centre, CellPosition formation, int index);

private:
    /// With its stats and the next id.
    DeploymentGroup Make(DeploymentGroup group);
    GroupPtr Announce(DeploymentGroup group);

    LevelData& _level;
    const SystemModel& _model;
    const UnitFactory& _units;
    IBattleStage& _stage;
    int _groupsIdCounter = 0;
};

/// The rule of merging: two groups of one unit and one merge level make a group of the next, if there is one.
class DeploymentMergeService {
public:
    explicit DeploymentMergeService(const SystemModel& model) : _model(model) {}

    bool GroupsCanMerge(const DeploymentGroup& first, const DeploymentGroup& second) const;

private:
    const SystemModel& _model;
};

} // namespace Ember
