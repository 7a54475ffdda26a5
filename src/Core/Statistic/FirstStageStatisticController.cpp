#include "Core/Statistic/FirstStageStatisticController.h"

#include "Core/Statistic/IStatisticController.h"
#include "Core/Statistic/StatisticDataAccess.h"
#include "Core/Statistic/StatisticEvents.h"
#include "Core/Statistic/StatisticEventsPool.h"

namespace Ember {

IncrementalData FirstStageStatisticController::IncrementEvent() {
    return {_statistics.Data.IncreaseEventIndex(), _statistics.Data.GetSessionMilliseconds()};
}

void FirstStageStatisticController::FirstStagePopulate(FirstCommonFields& record, IncrementalData place) {
    _statistics.Data.TakeSnapshot();
    _statistics.Data.Populate(record, place);
    _statistics.Data.UpdateLastInGameTime();
}

void FirstStageStatisticController::SendEnter(IncrementalData place) {
    auto record = NewRecord<StatisticEventEnter>(place);
    record->enter_number = _statistics.Data.GetEnterCount();
    record->loading_duration = place.Time;
    _statistics.Controller.SendEvent(std::move(record));
}

} // namespace Ember
