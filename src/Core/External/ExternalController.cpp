/*
 * Passes the level number on unchanged, one service after another within the call; a receiver may
 * still drop it, as analytics does before its check succeeds.
 */
#include "Core/External/ExternalController.h"

#include "Core/External/FacebookController.h"
#include "Core/External/FirebaseController.h"
#include "Core/External/IAppsFlyerController.h"

namespace Ember {

void ExternalController::SendLevel(int level) {
    _logger.Log("Send level {}", level);
    _appEvents.SendLevelEvent(level);
    _attribution.SendLevelEvent(level);
    _analytics.SendLevelEvent(level);
}

} // namespace Ember
