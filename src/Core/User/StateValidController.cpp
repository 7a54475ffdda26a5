/*
 * Fills the gaps in an older save from the default state, then stamps the version, so that a
 * second call returns at once.
 */
#include "Core/User/StateValidController.h"

#include "Core/User/UserData.h"
#include "Engine/Base/Log.h"

namespace Ember {

void StateValidController::ValidateState(UserData& state, std::string_view defaultState) const {
    if (state.Version >= _appVersion)
        return;
    Log::Info("Validate state");
    state.Unit.BaseStatsData.AddMissing(ParseUserData(defaultState, "state")->Unit.BaseStatsData);
    state.Version = _appVersion;
}

} // namespace Ember
