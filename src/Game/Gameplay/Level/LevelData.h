#pragma once

#include "Core/Model/LevelConfig.h"
#include "Game/Gameplay/Level/CombatRecords.h"
#include "Game/Gameplay/Level/EventsManager.h"
#include "Game/Gameplay/Level/LevelState.h"
#include "Game/Gameplay/Level/TimeConfig.h"
#include "Game/Gameplay/Level/VFXManager.h"

#include <memory>
#include <vector>

namespace Ember {

struct Projectile;

enum class CoreState { Map, Battle, Event };

/// The projectiles in flight, by the shooter's team.
struct ProjectilesManager {
    using List = std::vector<std::unique_ptr<Projectile>>;

    List CharacterProjectiles;
    List EnemiesProjectiles;
};

/// Everything that the parts of a battle share. One instance serves every battle.
class LevelData {
public:
    explicit LevelData(const Scheduler& scheduler);
    ~LevelData();

    /// The team's living units.
    std::vector<Unit*>& UnitsOf(UnitTeam team) { return team == UnitTeam::Player ? PlayerUnits : EnemiesUnits; }
    /// The reward for the wave being played, if it has one.
    const RewardModel* WaveReward() const;

    /// Disposes every unit and empties the lists.
    void ClearUnits();
    void Dispose();

    Ember::LevelConfig LevelConfig;
    Ember::TimeConfig TimeConfig;
    Ember::EventsManager EventsManager;
    Ember::ProjectilesManager ProjectilesManager;
    Ember::VFXManager VFXManager;
    Ember::LevelState LevelState;
    Ember::BattleGachaState BattleGachaState;

    std::vector<UnitPtr> Units; // of both teams; the fallen stay until the next deployment
    std::vector<Unit*> PlayerUnits;
    std::vector<Unit*> EnemiesUnits;

    // Of the older run mode.
    Ember::CardsManager CardsManager;
    Ember::BattleContext BattleContext;
    Ember::CombatData CombatData;
    Ember::CoreModel CoreModel;
    Observable<Ember::CoreState> CoreState{Ember::CoreState::Map};
};

} // namespace Ember
