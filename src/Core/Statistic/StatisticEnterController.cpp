/*
 * Stores the in-game time on focus loss, and on the return after one opens a new session before
 * sending its enter record.
 */
#include "Core/Statistic/StatisticEnterController.h"

#include "Core/Statistic/StatisticDataAccess.h"

namespace Ember {

void StatisticEnterController::OnApplicationFocus(bool hasFocus) {
    StatisticDataAccess& data = _statistics.Data;
    // Without an earlier loss, a focus gain opens no session.
    if (hasFocus && _focusLost) {
        data.ResetTimer();
        data.UpdateSessionKey();
        data.IncrementSessionCount();
        SendEnter(IncrementEvent());
    } else {
        data.UpdateLastInGameTime();
    }
    _focusLost = !hasFocus;
}

void StatisticEnterController::OnApplicationQuit() {
    _statistics.Data.UpdateLastInGameTime();
}

} // namespace Ember
