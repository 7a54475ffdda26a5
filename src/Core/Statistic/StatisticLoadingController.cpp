/*
 * Wraps a mode string in one loading record, placed by IncrementEvent, and hands it to the shared
 * statistics controller.
 */
#include "Core/Statistic/StatisticLoadingController.h"

#include "Core/Statistic/IStatisticController.h"
#include "Core/Statistic/StatisticEvents.h"

namespace Ember {

void StatisticLoadingController::SendLoadingEventByMode(const std::string& mode) {
    auto record = NewRecord<StatisticEventLoading>(IncrementEvent());
    record->mode = mode;
    _statistics.Controller.SendEvent(std::move(record));
}

} // namespace Ember
