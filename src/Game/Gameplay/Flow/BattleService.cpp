#include "Game/Gameplay/Flow/BattleService.h"

#include "Core/Model/SystemModel.h"
#include "Engine/Base/Log.h"
#include "Game/Gameplay/Deployment/DeploymentField.h"
#include "Game/Gameplay/Deployment/Factories.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Presenters.h"

namespace Ember {

GroupPtr SpawnService::Spawn(const std::string& unitId, int zoneId, int level, int mergeLevel) {
    const UnitConfig* config = _model.UnitsConfigs.Configs.Find(unitId);
    if (!config)
        return nullptr;
    return _groups.CreateGroup(*config, UnitTeam::Enemy, level, mergeLevel, _field.GetZoneById(zoneId).SpawnPosition);
}

GroupPtr SpawnService::SpawnHero(const std::string& heroId, int zoneId, int level) {
    const HeroConfig* config = _model.HeroesConfigs.Configs.Find(heroId);
    if (!config)
        return nullptr;
    return _groups.CreateHeroGroup(*config, UnitTeam::Enemy, level, _field.GetZoneById(zoneId).SpawnPosition);
}

void BattleService::Init() {
    _subscriptions += _level.LevelState.CurrentBattleState.Subscribe([this](BattleState phase) {
        if (phase == BattleState::Deploy)
            Spawn();
    });
    Spawn();
}

void BattleService::Dispose() {
    BaseService::Dispose();
    _spawnedEnemies.clear();
}

void BattleService::Spawn() {
    for (const GroupPtr& group : std::exchange(_spawnedEnemies, {}))
        _stage.DestroyGroupView(*group);

    const int wave = _level.LevelState.Wave.Get();
    if (const auto* units = _level.LevelConfig.UnitsWithPositions.Find(wave)) {
        for (const UnitInfo& unit : *units)
            Add(unit, [&] { return _spawner.Spawn(unit.Name, unit.ZoneIndex, unit.Level, unit.MergeLevel); });
    }
    if (const auto* heroes = _level.LevelConfig.HeroesWithPositions.Find(wave)) {
        for (const UnitInfo& hero : *heroes)
            Add(hero, [&] { return _spawner.SpawnHero(hero.Name, hero.ZoneIndex, hero.Level); });
    }
}

// An enemy that the level places on a zone the field does not have, or at a level or merge level that its unit does
// not have, is left out: the rest of the wave is fought, and the deployment that follows the spawning still begins.
void BattleService::Add(const UnitInfo& entry, const std::function<GroupPtr()>& spawn) {
    try {
        if (GroupPtr group = spawn())
            _spawnedEnemies.push_back(std::move(group));
    } catch (const std::exception& error) {
        Log::Error("The enemy {} of wave {} on zone {} cannot be made: {}", entry.Name, entry.WaveIndex,
                   entry.ZoneIndex, error.what());
    }
}

} // namespace Ember
