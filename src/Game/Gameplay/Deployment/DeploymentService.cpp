/*
 * Turns the player's orders on the field into changes of one map from group id to group and zone.
 * Events subscribed in Init lead to the handlers, which place, move, swap, merge or remove groups
 * and keep each zone's IsTaken flag in step with the map. OnClickStart saves the layout and starts
 * the wave; when the phase returns to Deploy, StartDeployment builds fresh groups from that save.
 * Orders are accepted only while _inDeploymentStage is set, and map, flags and _isAnythingDeployed
 * have to change together.
 */
#include "Game/Gameplay/Deployment/DeploymentService.h"

#include "Core/Model/SystemModel.h"
#include "Engine/Base/Log.h"
#include "Game/Gameplay/Deployment/DeploymentField.h"
#include "Game/Gameplay/Deployment/Factories.h"
#include "Game/Gameplay/Deployment/InventoryController.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Presenters.h"
#include "Game/Gameplay/Systems/UnitSystem.h"

namespace Ember {

void DeploymentService::Init() {
    EventsManager& events = _use.Level.EventsManager;
    _subscriptions += events.DeploymentRequested.Subscribe([this](auto& request) { OnDeploymentRequested(request); });
    _subscriptions +=
        events.DeploymentGroupMoved.Subscribe([this](auto group, int zone) { OnGroupMoved(group, zone); });
    _subscriptions += events.DeploymentSaveRequested.Subscribe([this] { SaveDeploymentToUserState(); });
    _subscriptions +=
        events.OnDeploymentGroupDragged.Subscribe([this](auto group, bool started) { OnGroupDragged(group, started); });
    _subscriptions += events.OnDeploymentGroupTapped.Subscribe([this](auto group, bool selected) {
        if (selected)
            ShowUnitPanel(group);
    });
    _subscriptions += events.OnDeploymentGroupSellClicked.Subscribe([this](auto group) { OnSellClicked(group); });
    _subscriptions += events.OnUnitsUpgraded.Subscribe([this](UpgradeType line) { OnUnitTypeUpgraded(line); });
    // Brings the field back after a wave: when the phase returns to Deploy, the next deployment
    // opens by itself.
    _subscriptions += _use.Level.LevelState.CurrentBattleState.Subscribe([this](BattleState phase) {
        if (phase == BattleState::Deploy)
            StartDeployment();
    });
}

void DeploymentService::StartDeployment() {
    // The fields must be up before groups are rebuilt below, because creating and placing a group
    // looks up its zone.
    _use.Field.Show();
    _use.EnemyField.Show();
    _inDeploymentStage = true;
    _use.Hud.ShowDeploymentPanel({.Currency = _use.Level.BattleGachaState.Currency,
                                  .CanStart = _isAnythingDeployed,
                                  .Start = [this] { OnClickStart(); }});
    _use.Level.EventsManager.DeploymentStarted.Raise();
    // At wave 0 there is no layout of this battle to restore, so the saved one is left unused.
    if (_use.Level.LevelState.Wave.Get() != 0)
        DeployOnSecondaryWaves();
}

void DeploymentService::OnClickStart() {
    // A second click on Start finds the stage already closed and does nothing.
    if (!_inDeploymentStage)
        return;
    // Saved before the fight begins, since the next deployment is rebuilt from this record and not
    // from the groups that fought.
    SaveDeploymentToUserState();
    _inDeploymentStage = false;
    _use.Hud.HideDeploymentPanel();
    _use.Hud.HideUnitPanel();
    // Filled in before the phase changes, so that listeners to the phase or to BattleStarted can
    // already read it.
    _use.Level.LevelState.UnitsStataString = GetStataString();
    _use.Level.LevelState.CurrentBattleState.Set(BattleState::Battle);
    _use.Level.EventsManager.BattleStarted.Raise();
}

void DeploymentService::Dispose() {
    BaseService::Dispose();
    _inDeploymentStage = false;
    // The map is emptied without removal events or changes to the zones; the battle hides the
    // fields afterwards, and the next Show rebuilds them.
    _groupsToZones.Clear();
    _isAnythingDeployed.Set(false);
}

GroupPtr DeploymentService::TryGetGroupOnZone(int zoneId) const {
    for (const auto& [id, placed] : _groupsToZones) {
        if (placed.ZoneId == zoneId)
            return placed.Group;
    }
    return nullptr;
}

std::vector<ReceiptUnit> DeploymentService::DeployedUnits() const {
    std::vector<ReceiptUnit> units;
    for (const auto& [id, placed] : _groupsToZones)
        units.push_back({placed.Group->UnitId, placed.Group->MergeLevel});
    return units;
}

// Joins the groups with slashes, each as unit id, level, merge level and zone. Unit "a" of level 2
// and merge level 3 on zone 7 gives "a_2_3_7".
std::string DeploymentService::GetStataString() const {
    std::string text;
    for (const auto& [id, placed] : _groupsToZones) {
        const DeploymentGroup& group = *placed.Group;
        text += fmt::format("{}{}_{}_{}_{}", text.empty() ? "" : "/", group.UnitId, group.Level, group.MergeLevel,
                            placed.ZoneId);
    }
    return text;
}

// False means only that no deployment is running. With an empty hero id or no free zone the
// consumed groups are still given up and the result is true.
bool DeploymentService::TryDeployHero(const std::string& heroId, int level, const std::vector<GroupPtr>& consumed) {
    if (!_inDeploymentStage)
        return false;
    Log::Info("TryDeployHero {}", heroId);
    // A hero that cannot be made throws here, before it has cost the player anything.
    if (!heroId.empty())
        static_cast<void>(_use.Groups.CalcStats({.UnitId = heroId, .Level = level, .Type = UnitType::Hero}));
    // Removing the groups first frees their zones, so a hero can be placed even on a field that
    // was full.
    for (const GroupPtr& group : consumed)
        RemoveGroupFromDeployment(group);

    const std::optional<int> zoneId = _use.Field.TryGetEmptyActiveZone();
    if (zoneId && !heroId.empty()) {
        Log::Info("Deploy hero on zone {} {} {}", heroId, level, *zoneId);
        const GroupPtr hero = CreateHero(heroId, level, *zoneId);
        OnGroupDeployedOnZone(hero, *zoneId);
        _use.Level.EventsManager.FullGroupCreated.Raise(hero);
    }
    return true;
}

void DeploymentService::OnDeploymentRequested(const DeploymentRequest& request) {
    // Units come from the roll; the field has none of its own to offer.
    if (!_inDeploymentStage || request.IsRandomUnit())
        return;
    const std::optional<int> zoneId = request.IsRandomZone() ? _use.Field.TryGetEmptyActiveZone() : request.Zone;
    if (!zoneId)
        return;
    const GroupPtr group = CreateUnits(request.UnitId, *request.Level, request.MergeLevel.value_or(1), *zoneId);
    // Before it is placed, so that listeners find only its partners on the field.
    _use.Level.EventsManager.FullGroupCreated.Raise(group);
    OnGroupDeployedOnZone(group, *zoneId);
}

// Dropping a group on its own zone finds the group itself. It cannot merge with itself, so it goes
// through SwapGroups, which leaves the zone as it was and puts the units back in place.
void DeploymentService::OnGroupMoved(const GroupPtr& group, int zoneId) {
    if (!TakesOrders(*group))
        return;
    const GroupPtr other = TryGetGroupOnZone(zoneId);
    if (!other)
        MoveGroupToFreeZone(group, zoneId);
    else if (_use.Merges.GroupsCanMerge(*group, *other))
        MergeGroups(group, other, zoneId);
    else
        SwapGroups(group, other);
}

void DeploymentService::OnSellClicked(const GroupPtr& group) {
    if (!TakesOrders(*group))
        return;
    // Taken off the field before the sale is announced, so GroupSold listeners see the field
    // without it.
    RemoveGroupFromDeployment(group);
    _use.Level.EventsManager.GroupSold.Raise(group);
}

void DeploymentService::OnGroupDragged(const GroupPtr& dragged, bool started) {
    if (started)
        ShowUnitPanel(dragged);
    for (const auto& [id, placed] : _groupsToZones) {
        // Lights the dragged group and its possible merge partners. When the drag ends, started is
        // false and the same loop turns all of them off.
        const bool isOn = started && (id == dragged->Id || _use.Merges.GroupsCanMerge(*placed.Group, *dragged));
        _use.Stage.SetGroupHighlight(*placed.Group, isOn);
        _use.Field.SetHighlightActive(placed.ZoneId, isOn);
    }
}

// The units on the field keep their stats: they feel the upgrade when they are next built.
void DeploymentService::OnUnitTypeUpgraded(UpgradeType line) {
    for (const auto& [id, placed] : _groupsToZones) {
        DeploymentGroup& group = *placed.Group;
        if (group.UpgradeType != line)
            continue;
        // Listeners get the difference, not the new total: a group going from 100 to 120 raises
        // 20. An upgrade that leaves the power unchanged raises nothing.
        const float before = group.Power();
        group.Stats = _use.Groups.CalcStats(group);
        if (group.Power() != before)
            _use.Level.EventsManager.OnPowerChanged.Raise(group.Power() - before);
    }
}

void DeploymentService::ShowUnitPanel(const GroupPtr& group) {
    if (_inDeploymentStage)
        _use.Hud.ShowUnitPanel(group);
}

GroupPtr DeploymentService::CreateUnits(const std::string& unitId, int level, int mergeLevel, int zoneId) {
    return _use.Groups.CreateGroup(_use.Model.UnitsConfigs.Configs.At(unitId), UnitTeam::Player, level, mergeLevel,
                                   _use.Field.GetZoneById(zoneId).SpawnPosition);
}

GroupPtr DeploymentService::CreateHero(const std::string& heroId, int level, int zoneId) {
    return _use.Groups.CreateHeroGroup(_use.Model.HeroesConfigs.Configs.At(heroId), UnitTeam::Player, level,
                                       _use.Field.GetZoneById(zoneId).SpawnPosition);
}

// The shared last step of placing, moving, merging and rebuilding. An id already in the map gets
// its new zone, and GroupDeployed is raised for a move too. Freeing an old zone is left to the
// caller.
void DeploymentService::OnGroupDeployedOnZone(const GroupPtr& group, int zoneId) {
    _groupsToZones.Set(group->Id, {group, zoneId});
    _use.Field.GetZoneById(zoneId).IsTaken = true;
    _isAnythingDeployed.Set(true);
    _use.Level.EventsManager.GroupDeployed.Raise(group);
}

void DeploymentService::RemoveGroupFromDeployment(const GroupPtr& group) {
    // Copied out first, because the map entry is gone by the time the method ends.
    const int zoneId = _groupsToZones.At(group->Id).ZoneId;
    _use.Hud.HideUnitPanel();
    // Raised while the group is still in the map and its zone still taken, so listeners can look
    // up where it stood. Its units are removed last.
    _use.Level.EventsManager.DeploymentGroupRemoved.Raise(group);
    _use.Field.GetZoneById(zoneId).IsTaken = false;
    _groupsToZones.Remove(group->Id);
    _isAnythingDeployed.Set(!_groupsToZones.empty());
    _use.Units.RemoveUnitsForDeploymentGroup(*group);
}

void DeploymentService::MoveGroupToFreeZone(const GroupPtr& group, int zoneId) {
    CarryTo(*group, zoneId);
    // The old zone must be freed before the next call overwrites the placement, or nothing would
    // remember which zone it was.
    _use.Field.GetZoneById(_groupsToZones.At(group->Id).ZoneId).IsTaken = false;
    OnGroupDeployedOnZone(group, zoneId);
}

// Both zones stay taken, so the flags need no change, and no GroupDeployed is raised. The
// references point into the map, so swapping them updates both placements.
void DeploymentService::SwapGroups(const GroupPtr& first, const GroupPtr& second) {
    int& firstZone = _groupsToZones.At(first->Id).ZoneId;
    int& secondZone = _groupsToZones.At(second->Id).ZoneId;
    std::swap(firstZone, secondZone);
    CarryTo(*first, firstZone);
    CarryTo(*second, secondZone);
}

void DeploymentService::MergeGroups(const GroupPtr& first, const GroupPtr& second, int zoneId) {
    // Made while both sources still exist. If the first stood on zone 2 and was dropped on zone 7,
    // both zones are freed below and zone 7 is then taken again by the result.
    const GroupPtr merged = _use.Groups.MergeGroups(*first, *second);
    RemoveGroupFromDeployment(first);
    RemoveGroupFromDeployment(second);
    OnGroupDeployedOnZone(merged, zoneId);
    ++_use.Level.LevelState.MergeCount;
    _use.Level.EventsManager.GroupMerged.Raise(merged);
}

void DeploymentService::CarryTo(DeploymentGroup& group, int zoneId) {
    const Vec3 centre = _use.Field.GetZoneById(zoneId).SpawnPosition;
    // Units shift by the same distance as the centre, which keeps the formation: if the centre
    // goes from x 0 to 3.5, a unit at 1 lands on 4.5. CenterPosition changes only after the loop,
    // since the shift is measured from its old value.
    for (const UnitPtr& unit : group.Units)
        unit->Position += centre - group.CenterPosition;
    group.CenterPosition = centre;
    _use.Stage.PlaceGroup(group);
}

// The map check turns away groups that are not placed on this field, such as one already sold or
// merged.
bool DeploymentService::TakesOrders(const DeploymentGroup& group) const {
    return _inDeploymentStage && _groupsToZones.Contains(group.Id);
}

void DeploymentService::SaveDeploymentToUserState() {
    UserDeploymentData& saved = _use.Saved;
    // The lists are replaced as a whole, so groups sold or merged since the last save do not come
    // back.
    saved.DeployedUnits.clear();
    saved.DeployedHeroes.clear();
    for (const auto& [id, placed] : _groupsToZones) {
        const DeploymentGroup& group = *placed.Group;
        (group.Type == UnitType::Hero ? saved.DeployedHeroes : saved.DeployedUnits)
            .push_back({group.UnitId, placed.ZoneId, group.Level, group.MergeLevel, group.Stats.Power});
    }
    _use.Inventory.SaveInventoryToState(saved);
}

void DeploymentService::DeployOnSecondaryWaves() {
    // A field that no wave has hidden is not built anew, so its zones are freed here.
    for (const auto& [id, placed] : _groupsToZones) {
        _use.Stage.DestroyGroupView(*placed.Group);
        _use.Field.GetZoneById(placed.ZoneId).IsTaken = false;
    }
    _groupsToZones.Clear();
    _isAnythingDeployed.Set(false);

    // Groups are built anew from the saved levels, with stats worked out again from the current
    // upgrades. Units come before heroes and so get the lower group ids.
    for (const DeployedUnitData& unit : _use.Saved.DeployedUnits)
        OnGroupDeployedOnZone(CreateUnits(unit.UnitId, unit.Level, unit.MergeLevel, unit.ZoneId), unit.ZoneId);
    for (const DeployedUnitData& hero : _use.Saved.DeployedHeroes)
        OnGroupDeployedOnZone(CreateHero(hero.UnitId, hero.Level, hero.ZoneId), hero.ZoneId);
}

} // namespace Ember
