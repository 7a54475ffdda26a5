#pragma once

#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Services/BaseService.h"

#include <functional>
#include <string>
#include <vector>

namespace Ember {

class DeploymentHUD;
class IBattleStage;
class UnitGroupFactory;
struct SystemModel;
struct UnitInfo;

/// Makes enemies on the zones of their field. A name that the configuration does not have makes nothing.
class SpawnService {
public:
    SpawnService(const SystemModel& model, UnitGroupFactory& groups, DeploymentHUD& field)
        : _model(model), _groups(groups), _field(field) {}

    GroupPtr Spawn(const std::string& unitId, int zoneId, int level, int mergeLevel);
    GroupPtr SpawnHero(const std::string& heroId, int zoneId, int level);

private:
    const SystemModel& _model;
    UnitGroupFactory& _groups;
    DeploymentHUD& _field;
};

/// Puts each wave's enemies on the field as its deployment begins.
class BattleService : public BaseService {
public:
    BattleService(LevelData& level, SpawnService& spawner, IBattleStage& stage)
        : _level(level), _spawner(spawner), _stage(stage) {}

    /// Also spawns the first wave.
    void Init();
    void Dispose() override;

    const std::vector<GroupPtr>& SpawnedEnemies() const { return _spawnedEnemies; }

private:
    void Spawn();
    void Add(const UnitInfo& entry, const std::function<GroupPtr()>& spawn);

    LevelData& _level;
    SpawnService& _spawner;
    IBattleStage& _stage;
    std::vector<GroupPtr> _spawnedEnemies;
};

} // namespace Ember
