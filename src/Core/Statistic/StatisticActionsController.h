#pragma once

#include "Core/Statistic/ActionEvent.h"
#include "Core/Statistic/FirstStageStatisticController.h"

namespace Ember {

/// The one analytics call of all game code.
class StatisticActionsController : FirstStageStatisticController {
public:
    explicit StatisticActionsController(StatisticContext context) : FirstStageStatisticController(context) {}

    /// Returns at once; the record reaches the server later, perhaps in a later run.
    void SendActionsEvent(const ActionEvent& action);
};

} // namespace Ember
