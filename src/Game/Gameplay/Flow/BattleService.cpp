#include "Game/Gameplay/Flow/BattleService.h"

#include "Core/Model/SystemModel.h"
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
            _spawnedEnemies.push_back(_spawner.Spawn(unit.Name, unit.ZoneIndex, unit.Level, unit.MergeLevel));
    }
    if (const auto* heroes = _level.LevelConfig.HeroesWithPositions.Find(wave)) {
        for (const UnitInfo& hero : *heroes)
            _spawnedEnemies.push_back(_spawner.SpawnHero(hero.Name, hero.ZoneIndex, hero.Level));
    }
    std::erase(_spawnedEnemies, nullptr);
}

} // namespace Ember
