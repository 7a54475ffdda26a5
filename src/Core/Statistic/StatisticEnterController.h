#pragma once

#include "Core/Flow/ApplicationHooks.h"
#include "Core/Statistic/FirstStageStatisticController.h"

namespace Ember {

/// Begins a new session each time the player comes back to the game, and stores the in-game time when they leave.
class StatisticEnterController : FirstStageStatisticController, public IOnApplicationFocus, public IOnApplicationQuit {
public:
    explicit StatisticEnterController(StatisticContext context) : FirstStageStatisticController(context) {}

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    bool _focusLost = false;
};

} // namespace Ember
