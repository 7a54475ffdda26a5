/*
 * Keeps no progress of its own: experience and levels live in the shared level state, and the
 * table's row for the current level gives the price of the next.
 */
#include "Game/Unused/RunMode/ExpController.h"

#include "Core/Model/Unused/RunModeModels.h"
#include "Engine/Base/Log.h"
#include "Game/Gameplay/Level/LevelState.h"

namespace Ember {

void ExpController::AddExp(int exp) {
    if (!CurrentLevelProgression())
        return;
    if (exp <= 0) {
        Log::Error("Exp must be more than 0");
        return;
    }
    _state.Exp += exp;
    // One gain can buy several levels. With 80 held, 200 added and prices of 100 and 150, it
    // leaves 30 and two levels more.
    for (auto* row = CurrentLevelProgression(); row && _state.Exp >= row->Exp; row = CurrentLevelProgression()) {
        _state.Exp -= row->Exp;
        ++_state.CurrentLevel;
    }
    // Raised once, after the levels are settled, so listeners read the final state.
    OnExpChanged.Raise(exp);
}

std::int64_t ExpController::Exp() const {
    return _state.Exp;
}

std::int64_t ExpController::ExpToNextLevel() const {
    const CoreProgressionLevelModel* row = CurrentLevelProgression();
    // Zero past the table, where the remainder turns negative if experience is left over.
    return row ? row->Exp : 0;
}

int ExpController::CurrentLevel() const {
    return _state.CurrentLevel;
}

int ExpController::LastRewardedLevel() const {
    return _state.LastRewardedLevel;
}

void ExpController::SetLastRewardedLevel(int level) {
    _state.LastRewardedLevel = level;
}

const CoreProgressionLevelModel* ExpController::CurrentLevelProgression() const {
    return _progression.GetLevelProgression(_state.CurrentLevel);
}

} // namespace Ember
