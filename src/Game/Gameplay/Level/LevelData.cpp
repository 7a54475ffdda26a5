/*
 * Looks up the current wave's reward in the shared battle data, and empties that data when a
 * battle is done with.
 */
#include "Game/Gameplay/Level/LevelData.h"

#include "Game/Gameplay/Model/Projectile.h"
#include "Game/Gameplay/Model/Unit.h"

namespace Ember {

LevelData::LevelData(const Scheduler& scheduler) : TimeConfig(scheduler) {}

// Defined here, where Projectile is complete, as the lists of unique_ptr need.
LevelData::~LevelData() = default;

const RewardModel* LevelData::WaveReward() const {
    const auto wave = static_cast<std::size_t>(LevelState.Wave.Get());
    if (wave >= LevelConfig.Waves.size() || !LevelConfig.Waves[wave].Reward)
        return nullptr;
    return &*LevelConfig.Waves[wave].Reward;
}

void LevelData::ClearUnits() {
    for (const UnitPtr& unit : Units)
        unit->Dispose();
    // These two lists hold raw pointers to units, so they are emptied before Units lets go of
    // them.
    PlayerUnits.clear();
    EnemiesUnits.clear();
    Units.clear();
}

void LevelData::Dispose() {
    ClearUnits();
    LevelState.Dispose();
}

} // namespace Ember
