/*
 * Makes groups and their units from the configs and decides which groups may merge. A group is
 * first described by its fields; Make adds stats and an id, Announce shares it and raises
 * DeploymentGroupCreated, and only then are its units created, since they copy the group's id and
 * stats. CalcStats combines the level row, merge row and upgrade level, and also serves
 * DeploymentService for upgrades and for checking a hero before it is paid for.
 */
#include "Game/Gameplay/Deployment/Factories.h"

#include "Core/Model/SystemModel.h"
#include "Engine/Base/Log.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"
#include "Game/Gameplay/Presenters.h"
#include "Game/Gameplay/Services/StatRules.h"

#include <stdexcept>

namespace Ember {
namespace {

// Gives a unit's place relative to the group's centre, x across and y in depth. Even indices go to
// the left and odd ones to the right where side is used as x.
Vec2 FormationOffset(CellPosition formation, int index) {
    const int side = index % 2 == 0 ? -1 : 1;
    switch (formation) {
    case CellPosition::CenterSingle:
        return {0, 0};
    case CellPosition::HorizontalLine:
        // Indices 0, 1 and 2 give -1, 0 and 1, so three units are centred.
        return {index - 1, 0};
    case CellPosition::VerticalLine:
        return {0, index - 1};
    case CellPosition::Cross:
        // The four arms come first: left, right, then depth 1 and -1. Index 4 is the centre.
        return index < 2 ? Vec2(side, 0) : index < 4 ? Vec2(0, -side) : Vec2(0, 0);
    case CellPosition::TwoHorizontalLines:
        // Units fill pairs from the lowest depth: indices 0 and 1 stand at -1, 2 and 3 at 0.
        return {side, index / 2 - 1};
    case CellPosition::TwoVerticalLines:
        return 1.5f * Vec2(index / 2 - 1, side);
    case CellPosition::HForm:
        // Three pairs at depths 1, 0 and -1 form the uprights, and index 6 is the bar between
        // them.
        return index < 6 ? Vec2(side, 1 - index / 2) : Vec2(0, 0);
    case CellPosition::Full:
        // A grid of three by three filled row by row: index 5 stands at x 1, depth 0.
        return {index % 3 - 1, index / 3 - 1};
    }
    // Reached only by a value that matches none of the cases.
    throw std::out_of_range(fmt::format("cellPosition: {}", static_cast<int>(formation)));
}

// A template because unit and hero configs are separate types with the same two tables. The level
// row is copied into stats and then adjusted there, so the config stays unchanged.
template <class Config>
void TakeRows(const Config& config, const DeploymentGroup& group, const CoreUpgradesUnitLevelStat& upgrade,
              IUnitStats& stats) {
    stats = config.LevelConfigs.At(group.Level);
    StatsService::CalcStats(stats, config.MergeConfigs.At(group.MergeLevel), upgrade);
}

} // namespace

UnitPtr UnitFactory::Create(const DeploymentGroup& group, const IUnit& definition, std::string id,
                            Vec3 position) const {
    auto unit = std::make_shared<Unit>(UnitPlacement{std::move(id), group.Id, group.Team, position}, group.Type,
                                       definition, group.Stats, definition.MergeConfigs.At(group.MergeLevel));
    unit->SetDefaultMachine(std::make_shared<UnitAttackMachine>(*unit, _services));

    if (const IAbility* ability = _model.FindAbility(group.UnitId, group.Level)) {
        // Cloned because the modifier is merged into it below, and the model's ability is shared
        // by other units. Heroes keep theirs unmodified.
        unit->Ability = ability->Clone();
        const IAbilityModifier* modifier = _model.FindAbilityModifier(group.UnitId, group.MergeLevel);
        if (modifier && group.Type == UnitType::Unit)
            unit->Ability->Merge(*modifier);
    }
    return unit;
}

GroupPtr UnitGroupFactory::CreateGroup(const UnitConfig& config, UnitTeam team, int level, int mergeLevel,
                                       Vec3 position) {
    const UnitMergeConfig& merge = config.MergeConfigs.At(mergeLevel);
    DeploymentGroup made = Make({.CenterPosition = position,
                                 .UnitCount = merge.Count,
                                 .CellPosition = merge.CellPosition,
                                 .UnitId = config.Id,
                                 .Level = level,
                                 .MergeLevel = mergeLevel,
                                 .Team = team,
                                 .SellPrice = merge.SellPrice,
                                 .UpgradeType = config.UpgradeType});
    Log::Info("Spawning unit {} with hp={}, attack={}", config.Id, made.Stats.Health, made.Stats.Attack);
    // Listeners receive the group while it still has no units; those are added one by one below.
    const GroupPtr group = Announce(std::move(made));

    for (int i = 0; i < merge.Count; ++i) {
        // Unit ids count from 0 in each group, so they repeat between groups of a team. The group
        // id tells such units apart.
        const UnitPtr unit = _units.Create(*group, config, fmt::format("{}_{}", team, i),
                                           CellPositionToWorldPos(position, merge.CellPosition, i));
        _level.EventsManager.UnitCreated.Raise(*unit);
        _stage.SetAnimation(*unit, UnitAnimationType::Idle);
        _stage.SetRandomTime(*unit);
        group->Units.push_back(unit);
    }
    return group;
}

// A hero group holds one unit, standing at the centre and named by its config id. Its price comes
// from the row for merge level 1.
GroupPtr UnitGroupFactory::CreateHeroGroup(const HeroConfig& config, UnitTeam team, int level, Vec3 position) {
    const GroupPtr group = Announce(Make({.CenterPosition = position,
                                          .UnitId = config.Id,
                                          .Level = level,
                                          .Team = team,
                                          .Type = UnitType::Hero,
                                          .SellPrice = config.MergeConfigs.At(1).SellPrice,
                                          .UpgradeType = config.UpgradeType}));

    const UnitPtr hero = _units.Create(*group, config, config.Id, position);
    _level.EventsManager.HeroCreated.Raise(*hero);
    _level.EventsManager.UnitCreated.Raise(*hero);
    _stage.SetAnimation(*hero, UnitAnimationType::Idle);
    group->Units.push_back(hero);
    return group;
}

// Expects a pair that passed GroupsCanMerge, which ensures that the next merge row exists. Two
// groups of merge level 2 give one of 3, with the level of the first and the place of the second.
GroupPtr UnitGroupFactory::MergeGroups(const DeploymentGroup& first, const DeploymentGroup& second) {
    return CreateGroup(_model.UnitsConfigs.Configs.At(first.UnitId), UnitTeam::Player, first.Level,
                       first.MergeLevel + 1, second.CenterPosition);
}

IUnitStats UnitGroupFactory::CalcStats(const DeploymentGroup& group) const {
    // Enemies use upgrade level 0, so the player's upgrades do not strengthen them.
    const int upgradeLevel =
        group.Team == UnitTeam::Player ? _level.LevelState.UpgradeState.LevelOf(group.UpgradeType) : 0;
    const CoreUpgradesUnitLevelStat& upgrade = ElementAt(
        StatsService::UpgradeLine(_model.CoreUpgradesConfig, group.UpgradeType).Levels, upgradeLevel, "upgrades_v2");

    IUnitStats stats;
    if (group.Type == UnitType::Hero)
        TakeRows(_model.HeroesConfigs.Configs.At(group.UnitId), group, upgrade, stats);
    else
        TakeRows(_model.UnitsConfigs.Configs.At(group.UnitId), group, upgrade, stats);
    return stats;
}

Vec3 UnitGroupFactory::CellPositionToWorldPos(Vec3 centre, CellPosition formation, int index) {
    const Vec2 offset = FormationOffset(formation, index);
    return centre + Vec3(offset.x, 0.0f, offset.y);
}

DeploymentGroup UnitGroupFactory::Make(DeploymentGroup group) {
    // Stats depend on the other fields, so the caller fills those first. The id is taken
    // afterwards, so a failed calculation uses up no number.
    group.Stats = CalcStats(group);
    group.Id = _groupsIdCounter++;
    return group;
}

GroupPtr UnitGroupFactory::Announce(DeploymentGroup group) {
    const auto made = std::make_shared<DeploymentGroup>(std::move(group));
    _level.EventsManager.DeploymentGroupCreated.Raise(made);
    return made;
}

bool DeploymentMergeService::GroupsCanMerge(const DeploymentGroup& first, const DeploymentGroup& second) const {
    // The type is tested first, so a hero's id is never looked up among the units. The last test
    // stops groups at the top: if the rows end at 3, two groups of merge level 3 stay apart. Their
    // levels may differ.
    return first.Type == UnitType::Unit && first != second && first.UnitId == second.UnitId &&
           first.MergeLevel == second.MergeLevel &&
           _model.UnitsConfigs.Configs.At(first.UnitId).MergeConfigs.Contains(first.MergeLevel + 1);
}

} // namespace Ember
