/*
 * Gives callers a single call for loading records; the privately inherited first-stage base
 * supplies the context and the record helpers.
 */
#pragma once

#include "Core/Statistic/FirstStageStatisticController.h"

#include <string>

namespace Ember {

/// Reports loading milestones.
class StatisticLoadingController : FirstStageStatisticController {
public:
    explicit StatisticLoadingController(StatisticContext context) : FirstStageStatisticController(context) {}

    void SendLoadingEventByMode(const std::string& mode);
};

} // namespace Ember
