#pragma once

#include "Engine/Base/Event.h"

#include <cstdint>

namespace Ember {

class LevelState;
struct CoreProgressionLevelModel;
struct CoreProgressionModel;

/// Experience gained within a battle, and the levels that it buys.
class ExpController {
public:
    ExpController(LevelState& state, const CoreProgressionModel& progression)
        : _state(state), _progression(progression) {}

    /// Does nothing beyond the last level of the table.
    void AddExp(int exp);

    /// Towards the next level.
    std::int64_t Exp() const;
    std::int64_t ExpToNextLevel() const;
    std::int64_t ExpToNextLevelRemained() const { return ExpToNextLevel() - Exp(); }
    int CurrentLevel() const;
    int LastRewardedLevel() const;
    void SetLastRewardedLevel(int level);
    /// Null beyond the last level of the table.
    const CoreProgressionLevelModel* CurrentLevelProgression() const;

    Event<int> OnExpChanged; // the amount added

private:
    LevelState& _state;
    const CoreProgressionModel& _progression;
};

} // namespace Ember
